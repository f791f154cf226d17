// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The three service windows of the main window's menu "Program(&P)": one of
// each, made when first asked for and kept (see ServiceWindow), modeless and
// without owner. The test window is made at once, because it receives the
// radio's reports even while it is closed.

#include <memory>

#include "service/engineering_window.h"
#include "service/test_window.h"
#include "service/write_id_window.h"

namespace tarvex {

class Host;
class Link;

class ServiceWindows {
public:
    // The test window is made at once and follows the link's reports.
    ServiceWindows(Link& link, Host& host);
    ~ServiceWindows();
    ServiceWindows(const ServiceWindows&) = delete;
    ServiceWindows& operator=(const ServiceWindows&) = delete;

    // The windows themselves, made on first use, not shown: the main window's
    // menu shows them.
    EngineeringWindow& engineering();   // "Engineering model"
    TestWindow& test();          // "TEST model"
    WriteIdWindow& write_id();      // "Write ID"

private:
    Link& link_;
    Host& host_;
    std::unique_ptr<EngineeringWindow> engineering_;
    std::unique_ptr<TestWindow> test_;
    std::unique_ptr<WriteIdWindow> write_id_;
};

}  // namespace tarvex
