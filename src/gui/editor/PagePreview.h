#pragma once

#include "core/page/PageText.h"

class QWidget;

// "Aperçu de la page": the page, as the conversion writes it, into a
// folder of the program's own that goes with it, shown in the default
// browser. Nothing is asked, no file of the teacher's is written.
void previewPage(QWidget *window, const PageText &page);
