#pragma once

class QMessageBox;
class QWidget;

// Opens the About box over `parent` (window-modal, never exec'd): the
// program's version, its licence and where its records live. It deletes
// itself once closed.
QMessageBox *openAboutBox(QWidget *parent);
