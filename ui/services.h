#pragma once
// The automation interface: the message, input and question boxes, the
// random draws and the end of the program, each replaceable by a test or a
// tool (services::setAutomation). The services live in the widget kit.

#include "ui/kit/services.h"
