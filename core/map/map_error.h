#pragma once

#include <QString>
#include <stdexcept>

// Every failure of the map control: a damaged or missing dataset, an unknown layer or field,
// a malformed search expression. The message is Spanish, ready for the user.
class MapError : public std::runtime_error {
public:
    explicit MapError(const QString& message) : std::runtime_error(message.toStdString()) {}
};
