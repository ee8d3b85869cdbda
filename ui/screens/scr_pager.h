#pragma once
#include <QPointer>
#include <initializer_list>
#include <memory>
#include <vector>

#include "scr_page.h"
#include "ui/kit/kobject.h"

class ScrPager;

// What a page keeps between shows; each page derives its own record.
struct ScrPageState {
    virtual ~ScrPageState() = default;
};

// A page object: owns its pagers (so that scr_show_page can address pager N
// of it) and its page's record, freed with the object.
class ScrPageHost : public KObject {
    Q_OBJECT
public:
    explicit ScrPageHost(QWidget* parent);
    bool paints_only_body() const override { return true; }

    std::vector<QPointer<ScrPager>> pagers;
    std::unique_ptr<ScrPageState> state;  // freed before the child widgets, so it may still reach them
};

// The record of a page, or null when page is no host of that record.
template <typename T>
T* scr_page_state(KObject* page) {
    auto* host = dynamic_cast<ScrPageHost*>(page);
    return host ? dynamic_cast<T*>(host->state.get()) : nullptr;
}

// Shows one page of a fixed list at a time; pages are made on first show.
class ScrPager : public KObject {
    Q_OBJECT
public:
    struct Entry {
        QPointer<ScrPageHost> page;  // null until first shown
        int id;
    };
    ScrPager(QWidget* parent, std::initializer_list<int> ids);

    std::vector<Entry> entries;
    QPointer<ScrPageHost> current;
    int current_id = 0;
};

// A pager of the ids under parent, registered as the next pager of host.
ScrPager* scr_pager_create(ScrPageHost* host, QWidget* parent, std::initializer_list<int> ids);

// Shows page id on pager `index` of host and hands it param (unless
// SCR_NO_PARAM). Returns the pager's current page after the switch, or null
// when host has no such pager.
KObject* scr_show_page(KObject* host, int index, int id, int param);

struct ScrCurrentPage {
    const scr_page_desc* desc = nullptr;
    KObject* page = nullptr;
};
ScrCurrentPage scr_current_page(KObject* host, int index);

// Page id of pager `index` of host, built hidden (create only, no show, no
// parameter) when it is not built yet, so that its first show only shows it.
// Null when host has no such pager or the pager lists no such page.
KObject* scr_pager_build(KObject* host, int index, int id);
// Page id of pager `index` of host when it is built, else null.
KObject* scr_pager_page(KObject* host, int index, int id);

// The page shown on pager `index` of host is left (on_leave, hidden) and the
// pager shows nothing, so that its next show is a fresh one.
void scr_pager_leave(KObject* host, int index);
