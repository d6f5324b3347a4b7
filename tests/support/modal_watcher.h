#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>
#include <QWidget>

// Closes every modal window that opens while it lives, noting its object name
// (and a message box's text), so that handlers that open dialogs can be driven in tests.
class ModalWatcher {
public:
    ModalWatcher()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            names << modal->objectName();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                texts << box->text();
                for (QAbstractButton* button : box->buttons())
                    if (!press.isEmpty() && button->text() == press)
                        return button->click();
            }
            modal->close();
        });
        timer_.start();
    }

    QStringList names;
    QStringList texts;
    QString press; // a message box's button to press instead of closing it

private:
    QTimer timer_;
};
