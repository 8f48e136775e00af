#pragma once

#include "errors.h"

// A control asked to do something its state does not allow.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};
