/*
 * Makes a plain object and strips it to a bare, transparent box.
 */
#include "wdg_box.h"

#include "ui/kit/kobject.h"
#include "ui/kit/wdg_style.h"

KObject* wdg_box_create(QWidget* parent, int width, int height) {
    KObject* box = wdg_obj_create(parent);
    wdg_style_box(box, width, height, 0, 0, 0, 0, 0);
    return box;
}
