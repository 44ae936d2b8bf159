// The two dialogs that give the game's actions keys and pad buttons of the player's choice.
#include "setup/assign_dialogs.h"

#include <QGroupBox>
#include <QLabel>
#include <algorithm>

#include "setup/assign_tables.h"

namespace {

// Shows a drop-down list for each action and, on OK, writes the chosen entries into the record
// given to the constructor. A list's position in lists_ is also its action's index in choices_, so
// the lists must be added in the order of the record's arrays. accept() stores each entry and
// passes those other than the default to the derived class, which turns them into a key code or a
// button bit.
constexpr int DEFAULT_ENTRY = 0;
constexpr int LABEL_WIDTH = 26;
constexpr QSize KEY_DIALOG_SIZE(191, 161);
constexpr QSize BUTTON_DIALOG_SIZE(191, 117);

// In the order of AssignAction. The text is that of the list's label.
constexpr Control KEY_LISTS[] = {
    {IDC_KEY_UP, "上（UP）", {39, 19, 55, 12}},
    {IDC_KEY_DOWN, "下（DW）", {39, 39, 55, 12}},
    {IDC_KEY_RIGHT, "右（RT）", {39, 59, 55, 12}},
    {IDC_KEY_LEFT, "左（LF）", {39, 79, 55, 12}},
    {IDC_KEY_A, "Aボタン", {123, 19, 55, 12}},
    {IDC_KEY_B, "Bボタン", {123, 39, 55, 12}},
    {.id = IDC_KEY_C, .text = "Cボタン", .place = {123, 59, 55, 12}, .hidden = true},
    {.id = IDC_KEY_D, .text = "Dボタン", .place = {123, 79, 55, 12}, .hidden = true},
};

constexpr Control BUTTON_LISTS[] = {
    {IDC_BUTTON_A, "Aボタン", {39, 19, 55, 12}},
    {IDC_BUTTON_B, "Bボタン", {39, 39, 55, 12}},
    {IDC_BUTTON_C, "Cボタン", {123, 19, 55, 12}},
    {IDC_BUTTON_D, "Dボタン", {123, 39, 55, 12}},
};

}  // namespace

AssignDialog::AssignDialog(ControlId id, const QString& caption, QSize size_in_units, std::span<s32> choices,
                           QWidget* owner)
    : UnitDialog(id, caption, size_in_units, owner), choices_(choices) {
    // The caller makes the dialog with new and keeps no pointer to it, so closing it must free it.
    setAttribute(Qt::WA_DeleteOnClose);
}

void AssignDialog::accept() {
    for (size_t action = 0; action < lists_.size(); ++action) {
        const int entry = lists_[action]->currentIndex();
        choices_[action] = entry;
        // Entry 0 must not reach assign(), which counts from entry - 1 and would get -1.
        if (entry != DEFAULT_ENTRY) assign(action, entry);
    }
    UnitDialog::accept();
}

void AssignDialog::add_list(const Control& list, const QStringList& entries) {
    const QRect label_place(list.place.x() - LABEL_WIDTH, list.place.y(), LABEL_WIDTH, list.place.height());
    auto* label = add<QLabel>({.text = list.text, .place = label_place, .hidden = list.hidden});
    auto* box = add<QComboBox>(list);
    label->setBuddy(box);

    // The new list is not in lists_ yet, so the size is its own action: 0 for the first list.
    // Reading it after the push_back would be one too far.
    const s32 choice = choices_[lists_.size()];
    box->addItems(entries);
    // A stored choice outside the list shows as the default. The button lists have 9 entries, so 8
    // is kept, while 9 or -1 becomes 0.
    box->setCurrentIndex(choice >= 0 && choice < entries.size() ? choice : DEFAULT_ENTRY);
    lists_.push_back(box);
}

void AssignDialog::add_buttons(QPoint ok_place) {
    const int lower_row = ok_place.y() + 22;
    add_ok(ok_place);
    auto* button = add_push_button({IDC_ASSIGN_RESET, "アサイン リセット", {19, lower_row, 53, 14}});
    connect(button, &QPushButton::clicked, this, &AssignDialog::reset);
    add_cancel({ok_place.x(), lower_row});
}

// Takes effect at once: Cancel does not undo it.
void AssignDialog::reset() {
    for (QComboBox* list : lists_) list->setCurrentIndex(DEFAULT_ENTRY);
    // Only the choices go back to 0; the stored key codes and button masks stay as they are.
    std::ranges::fill(choices_, DEFAULT_ENTRY);
}

KeyAssignDialog::KeyAssignDialog(SaveData& record, QWidget* owner)
    : AssignDialog(IDD_KEY_ASSIGN, "キーボード キーアサイン変更", KEY_DIALOG_SIZE, record.key_choice, owner),
      record_(record) {
    add<QGroupBox>({.text = "キー アサイン", .place = {7, 7, 177, 146}});
    // The hidden lists for C and D are filled too, so accept() writes their choices back along
    // with the others.
    for (int action = ASSIGN_UP; action <= ASSIGN_D; ++action) {
        QStringList entries = {default_key_texts[action]};
        for (const KeyName& key : key_name_table) entries.append(key.name);
        add_list(KEY_LISTS[action], entries);
    }
    add_buttons({121, 105});
    lay_out();
}

void KeyAssignDialog::assign(size_t action, int entry) {
    // The default's text takes entry 0, so entry 1 is "A", at index 0 of the table.
    record_.key_code[action] = key_name_table[entry - 1].code;
}

ButtonAssignDialog::ButtonAssignDialog(SaveData& record, QWidget* owner)
    : AssignDialog(IDD_BUTTON_ASSIGN, "トリガーボタン　割り当て変更", BUTTON_DIALOG_SIZE,
                   record.button_choice, owner),
      record_(record) {
    add<QGroupBox>({.text = "ボタン アサイン", .place = {7, 7, 177, 102}});
    // Unlike the key names, this table already holds the text of entry 0.
    const QStringList entries(button_name_table.begin(), button_name_table.end());
    for (const Control& list : BUTTON_LISTS) add_list(list, entries);
    add_buttons({121, 63});
    lay_out();
}

// One bit for each button: entry 1 gives 1, and entry 8 gives 1 << 7, or 0x80.
void ButtonAssignDialog::assign(size_t action, int entry) { record_.button_mask[action] = 1u << (entry - 1); }
