#pragma once
#include <QObject>
#include <functional>
#include <vector>

#include "link/discovery.h"

// The device search off the UI thread: the identify requests and the answers
// take 200 ms per answer and more, so they run on Qt's thread pool. done runs
// on the UI thread with the devices found, and only while receiver lives.
void dev_list_search_start(QObject* receiver, std::vector<uint32_t> targets,
                           std::function<void(const std::vector<FoundDevice>&)> done);
