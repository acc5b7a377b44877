#pragma once
// The program's X server and its Qt application on it, made once before the
// first test: tests fail with the reason when there is none.

#include <QApplication>
#include <memory>
#include <string>

#include "support/x_server.h"

namespace velmora::testing {

struct XDisplay {
    std::unique_ptr<XServer> server;
    std::unique_ptr<QApplication> app;
    std::string failure;  // why there is no display
};

XDisplay& x_display();

}  // namespace velmora::testing
