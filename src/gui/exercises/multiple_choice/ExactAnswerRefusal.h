#pragma once

#include <QString>
#include <QStringList>

// What "Ajouter/Modifier" says when the exact answer is none of the
// choices; empty when it is one of them. Where the answer differs from a
// choice only by spaces or by capitals, the refusal goes on to say so, as
// neither shows in a box: "La réponse exacte « Paris␠ » diffère du choix
// « Paris » par une espace finale."
QString exactAnswerRefusal(const QString &answer, const QStringList &choices);
