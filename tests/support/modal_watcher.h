#pragma once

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
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                texts << box->text();
            names << modal->objectName();
            modal->close();
        });
        timer_.start();
    }

    QStringList names;
    QStringList texts;

private:
    QTimer timer_;
};
