/*
 * Shows an error message in a critical box, with the application's name as its title.
 */
#include "ui/error_report.h"

#include <QCoreApplication>
#include <QMessageBox>

void showErrorReport(QWidget* parent, const QString& message)
{
    QMessageBox::critical(parent, QCoreApplication::applicationName(), message);
}
