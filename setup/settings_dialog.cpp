// The settings tool's main dialog. It edits the record in memory and writes the file on OK.
#include "setup/settings_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <utility>

#include "setup/assign_dialogs.h"
#include "setup/messages.h"
#include "setup/settings_record.h"

namespace {

// Builds the main dialog from the record and changes the record as soon as the player picks
// something, while the file is written in accept(). An Option joins a radio button to the record:
// whether it matches now, and a function that stores its value. add_options() makes an exclusive
// group of them, and add_switch() ties a check box to one field. These functions keep references
// to the record's fields, so the record must outlive the dialog.
constexpr Control hidden(Control control) {
    control.hidden = true;
    return control;
}

}  // namespace

SettingsDialog::SettingsDialog(SaveData& record, std::filesystem::path path)
    : UnitDialog(IDD_SETTINGS, "Corvanth  システム設定メニュー", {199, 229}, nullptr),
      record_(record),
      path_(std::move(path)) {
    auto* heading = add<QLabel>({.text = "Corvanth  Ver 2.00", .place = {61, 7, 76, 8}});
    heading->setAlignment(Qt::AlignCenter);
    // The style sheet picks out the heading by this property.
    heading->setProperty("heading", true);

    add<QGroupBox>({.text = "システム設定", .place = {7, 19, 184, 203}});
    add_picture_options();
    add_speed_and_sound_options();
    add_commands();
    add_switch({IDC_JOYPAD_MODE, "ジョイパッドモード", {103, 146, 73, 10}}, record.joypad_mode,
               JOYPAD_MODE_OFF, JOYPAD_MODE_ON);
    add_switch({IDC_FORCE_FEEDBACK, "Fフィードバック使用", {103, 158, 73, 10}}, record.force_feedback, 0,
               FORCE_FEEDBACK_ON);
    add_ok({126, 175});
    add_cancel({126, 200});
    lay_out();
}

void SettingsDialog::accept() {
    // Saving also works out display_cycle from two of the fields edited here: draw_rate 2 with
    // translucency_off 1 gives 2 * (2 + 2 - 1) = 6. If writing fails the dialog stays open, so the
    // player can try OK again.
    if (const std::error_code cause = save_settings(path_, record_)) {
        report_file_failure(FileAccess::WRITE, path_, cause, this);
        return;
    }
    UnitDialog::accept();
}

SettingsDialog::Option SettingsDialog::option(const Control& control, s32& field, s32 value) {
    // The value is captured by copy, as the function runs long after this call has returned.
    return {control, field == value, [&field, value] { field = value; }};
}

// A stored value that matches no option leaves the group blank, and stays until one is chosen.
void SettingsDialog::add_options(const char* title, QRect place, std::initializer_list<Option> options) {
    add<QGroupBox>({.text = title, .place = place})->setProperty("inner", true);
    // All radio buttons have the dialog as their parent, so without a group of their own, choosing
    // a sound mode would uncheck the screen mode.
    auto* group = new QButtonGroup(this);
    for (const auto& [control, checked, choose] : options) {
        auto* button = add<QRadioButton>(control);
        group->addButton(button);
        // Done before the signals are connected, so that building the dialog stores nothing.
        button->setChecked(checked);
        // Clicking a button that is already checked toggles nothing, yet it must still store its
        // value when the button was checked for a value other than its own.
        connect(button, &QRadioButton::clicked, this, choose);
        // The arrow keys check a button without clicking it.
        connect(button, &QRadioButton::toggled, this, [choose = choose](bool now_checked) {
            if (now_checked) choose();
        });
    }
}

void SettingsDialog::add_switch(const Control& control, s32& field, s32 off, s32 on) {
    auto* box = add<QCheckBox>(control);
    // Any value but `off` shows as ticked. With off 6 and on 4, a stored 0 shows ticked and stays
    // 0 until the box is toggled.
    box->setChecked(field != off);
    connect(box, &QCheckBox::toggled, this, [&field, off, on](bool checked) { field = checked ? on : off; });
}

void SettingsDialog::add_picture_options() {
    // Both large screens have fast_screen 0 and differ only in present_scale, so choosing one has
    // to set both fields.
    const auto large_screen = [this](const Control& control, s32 scale) -> Option {
        return {control, record_.fast_screen == 0 && record_.present_scale == scale, [this, scale] {
                    record_.fast_screen = 0;
                    record_.present_scale = scale;
                }};
    };
    const Control emulate = {IDC_SCREEN_EMULATE, "６４０＊４８０  （320*240 EMULATE）", {18, 44, 116, 10}};
    const Control no_effect = {
        IDC_SCREEN_NO_EFFECT, "６４０＊４８０           （NO EFFECT）", {18, 56, 115, 11}};
    const Control fast = {IDC_SCREEN_FAST, "３２０＊２４０                   （FAST）", {18, 70, 112, 10}};
    add_options("画面モード", {13, 32, 122, 52},
                {large_screen(emulate, 2), large_screen(no_effect, 1), option(fast, record_.fast_screen, 1)});

    const Option translucent =
        option({IDC_TRANSLUCENCY_ON, "使用", {143, 44, 30, 10}}, record_.translucency_off, 0);
    Option opaque = option({IDC_TRANSLUCENCY_OFF, "不使用", {143, 56, 35, 11}}, record_.translucency_off, 1);
    // Any value but 0 counts as opaque: a stored 5 checks this button, and clicking it makes the
    // value 1.
    opaque.checked = !translucent.checked;
    add_options("半透明処理", {139, 32, 45, 40}, {translucent, opaque});
}

void SettingsDialog::add_speed_and_sound_options() {
    s32& rate = record_.draw_rate;
    add_options("描画レート", {13, 88, 60, 44},
                {option({IDC_RATE_FULL, "フル描画", {17, 102, 47, 10}}, rate, 1),
                 option({IDC_RATE_HALF, "２フレーム毎", {17, 114, 55, 11}}, rate, 2)});

    s32& renderer = record_.renderer;
    // A hidden option can still hold the check. With RENDERER_D3D stored, neither visible button
    // is checked, and the value stays until the player picks one.
    add_options("画像処理", {76, 88, 60, 39},
                {option({IDC_RENDERER_SYSTEM, "SYSTEM", {80, 98, 45, 11}}, renderer, RENDERER_SYSTEM),
                 option({IDC_RENDERER_D3D_FULL, "D3D代価", {80, 111, 45, 10}}, renderer, RENDERER_D3D_FULL),
                 option(hidden({IDC_RENDERER_VRAM, "ＶＲＡＭ", {79, 130, 45, 10}}), renderer, RENDERER_VRAM),
                 option(hidden({IDC_RENDERER_D3D, "D3D代価", {129, 130, 45, 10}}), renderer, RENDERER_D3D)});

    s32& sound = record_.sound_mode;
    add_options("サウンド", {139, 88, 45, 39},
                {option({IDC_SOUND_WAV, "WAV", {143, 98, 35, 11}}, sound, SOUND_MODE_WAV),
                 option(hidden({IDC_SOUND_CD, "CD", {143, 98, 30, 10}}), sound, SOUND_MODE_CD),
                 option({IDC_SOUND_OFF, "不使用", {143, 111, 35, 11}}, sound, SOUND_MODE_OFF)});
}

void SettingsDialog::add_commands() {
    const auto add_command = [this](const Control& control, auto command) {
        connect(add_push_button(control), &QPushButton::clicked, this, command);
    };
    add_command({IDC_CLEAR_HIGH_SCORES, "ハイスコアクリア", {21, 150, 58, 14}}, [this] {
        // The scores are cleared in memory only after the player confirms, and the file keeps the
        // old ones until this dialog's OK.
        ask("ハイスコアを消去します、よろしいですか？", this, [this] { clear_high_scores(record_); });
    });
    add_command({IDC_KEY_ASSIGN, "キー割り当て変更", {21, 172, 58, 14}},
                [this] { (new KeyAssignDialog(record_, this))->open(); });
    add_command({IDC_BUTTON_ASSIGN, "ボタン割り当て変更", {21, 194, 58, 14}},
                [this] { (new ButtonAssignDialog(record_, this))->open(); });
}
