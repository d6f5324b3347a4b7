#pragma once

class QCoreApplication;

// Qt's own Spanish texts for the standard dialogs and context menus (file dialogs, message
// box buttons, the editors' and web views' menus). Returns how many catalogues were loaded;
// a missing catalogue leaves those texts in English.
int installSpanishTranslations(QCoreApplication& app);
