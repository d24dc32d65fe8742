#pragma once

#include <stdexcept>

// A failure reported by a fixed plain text rather than by a class and
// operation name: a settings block that does not parse, a database entry out
// of range, a data file that is not what it claims. The text is the system's
// own and is shown or logged as it stands; subsystems may derive their own
// kinds from it so callers can tell them apart.
class CTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
