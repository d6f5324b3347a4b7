#pragma once

#include <QString>
#include <QUrl>

// Why a page could not be shown, as far as the program can tell the user.
enum class LoadFailure { Unreachable, ServerError, MissingFile };

// The short Spanish page a web panel shows in place of one that could not be loaded,
// with a link that tries the address again.
QString loadFailureNote(const QUrl& address, LoadFailure failure, int httpStatus = 0);
