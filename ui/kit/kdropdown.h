#pragma once
#include <QPointer>
#include <QStringList>

#include "kobject.h"

// A drop-down: a box showing the selected option (or a fixed text) with a
// symbol at its right; a click opens the list of options on the top layer,
// below the box or, when there is more room there, above it. Choosing an
// option selects it, closes the list and sends valueChanged if the choice
// changed. The list also closes on a second click, when the focus moves to
// another object, and when the box hides. UI thread only.
class KDropdown : public KObject {
    Q_OBJECT
public:
    static constexpr int kListMaxHeight = 2 * 130;  // two inches at the display's density

    explicit KDropdown(QWidget* parent);
    ~KDropdown() override;

    // Options one per line; the selection is kept when still in range, else 0.
    void set_options(const QString& options);
    QStringList options() const { return options_; }
    int option_count() const { return int(options_.size()); }
    void set_selected(int index);  // ignored out of range; sends nothing
    int selected() const { return selected_; }
    QString selected_text() const;
    // A fixed text shown instead of the selected option; null: the option.
    void set_text(const QString& text);
    // The symbol at the right ("" for none); LV_SYMBOL_DOWN at first.
    void set_symbol(const QString& symbol);

    void open();
    void close();
    bool is_open() const;
    // The list (made on first use): style it, and its options through option_style.
    KObject* list();
    // The record every option row takes in a state (Checked = the selected one).
    KStyle& option_style(KState state);
    KObject* option_row(int index) const;  // null unless open

    void paint(QPainter& p) const override;

protected:
    QSize self_size(int content_width) const override;
    bool event(QEvent* e) override;

private:
    void build_rows();
    void place_list();
    void choose(int index);
    QString shown_text() const;

    QStringList options_;
    int selected_ = 0;
    QString text_;
    bool fixed_text_ = false;
    QString symbol_;
    QPointer<KObject> list_;
    std::array<KStyle, KSTATE_COUNT> option_styles_{};
};
