#pragma once

#include <functional>

class QObject;

// An event of a control: the handler gets the control that raised it.
using TNotifyEvent = std::function<void(QObject* Sender)>;
