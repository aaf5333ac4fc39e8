/*
 * Returns the fixed texts, links and contacts, built on each call with no state kept between
 * calls. The structures are filled by position, so a value's place in the braces decides which
 * field it reaches.
 */
#include "core/settings/ProductSettings.h"

namespace settings {

QString makerCredit()
{
    return QStringLiteral("Réalisé par l'atelier de didactique des langues - exemple.example");
}

AboutCredits aboutCredits()
{
    // Four of the five fields are plain strings, so two swapped values would still compile. The
    // email field takes a phrase here, not an address.
    return {
        QStringLiteral("L'équipe Tavrona Lexima"),
        QStringLiteral("Les contributeurs du projet"),
        {QStringLiteral("Logiciel libre : licence GNU GPL, version 3"),
         QStringLiteral("ou (à votre choix) toute version ultérieure ;"),
         QStringLiteral("il est fourni sans aucune garantie.")},
        QStringLiteral("par le site du projet"),
        QStringLiteral(LEXIMA_HOMEPAGE),
    };
}

QList<Link> footerLinks()
{
    return {
        {QStringLiteral("https://www.universite.example/"), QStringLiteral("Université exemple")},
        {QStringLiteral("https://lettres.universite.example/"), QStringLiteral("Faculté des lettres")},
        {QStringLiteral("https://www.lexima.example/"), QStringLiteral("Tavrona Lexima")},
        {QStringLiteral("https://textes.lexima.example/"), QStringLiteral("Textes choisis")},
    };
}

QList<Contact> footerContacts()
{
    return {
        {QStringLiteral("auteur1@lexima.example"), QStringLiteral("A. Exemple")},
        {QStringLiteral("auteur2@lexima.example"), QStringLiteral("B. Exemple")},
    };
}

QString marketOpeningAddress()
{
    // Being relative, it resolves against the location of the page that opens it.
    return QStringLiteral("../mercavia/accueil.html");
}

} // namespace settings
