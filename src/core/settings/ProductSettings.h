#pragma once

#include <QList>
#include <QString>

// Everything the maker of a copy of the program may want to change: the
// credits of the splash and the About window, and the links of the credits
// footer of every student page. Kept in one place, with neutral values.
namespace settings {

struct Link
{
    QString target;
    QString text;
};

struct Contact
{
    QString address;
    QString shortName;
};

// The splash's one-line maker credit.
QString makerCredit();

struct AboutCredits
{
    QString responsible;
    QString builtBy;
    QStringList licenceLines; // the licence, and that there is no warranty
    QString email; // how to reach the team
    QString site;
};
AboutCredits aboutCredits();

// The four footer links: maker institution, faculty, the product's site
// (whose text is always "Tavrona Lexima") and the sibling collection.
QList<Link> footerLinks();
QList<Contact> footerContacts();

// Relative address opened by the word-market page's Ouverture().
QString marketOpeningAddress();

} // namespace settings
