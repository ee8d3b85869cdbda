#pragma once
#include <cstdint>

#include "link/discovery.h"
#include "ui/kit/kobject.h"

// One found device in the device list: its name in white and its address in
// grey after it. A short click checks this row and unchecks its siblings.
class DevListRow : public KObject {
    Q_OBJECT
public:
    DevListRow(QWidget* list, const FoundDevice& device);

    uint32_t address() const { return address_; }  // host byte order

private:
    void check_only_this();

    uint32_t address_;
};

// The first checked row of the list, or null.
DevListRow* dev_list_checked_row(const QWidget* list);
