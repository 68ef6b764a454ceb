#pragma once
// The one error of the data-access layer: a file that cannot be opened, a
// table or field that does not exist, a value or row the database refuses.
// The message names the file, table or field concerned.

#include "platform/Exception.h"

class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};
