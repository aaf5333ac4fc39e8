/*
 * Supplies the fixed texts, links and contacts that identify the maker, plus one relative page
 * address. Each function takes no input, shares no state and builds its value from literals on
 * every call, so the order of calls does not matter.
 */
#include "core/settings/ProductSettings.h"

namespace settings {

QString makerCredit()
{
    return QStringLiteral("Réalisé par l'atelier de didactique des langues - exemple.example");
}

AboutCredits aboutCredits()
{
    // Filled by position, in the order AboutCredits declares its fields: nearly all are QString,
    // so two swapped lines would still compile.
    return {
        QStringLiteral("Responsable de l'atelier"),
        QStringLiteral("Équipe de développement"),
        {QStringLiteral("Département de langues"), QStringLiteral("Faculté des lettres"),
         QStringLiteral("Université exemple, Ville exemple")},
        QStringLiteral("contact@lexima.example"),
        QStringLiteral("https://www.lexima.example/"),
    };
}

QList<Link> footerLinks()
{
    // Target first, then text, in display order.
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
    return QStringLiteral("../mercavia/accueil.html");
}

} // namespace settings
