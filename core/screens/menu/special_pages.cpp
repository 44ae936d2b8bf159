// The menu's extra modes and their best scores. No row of the first page leads here.
#include "core/data/run_state.h"
#include "core/screens/menu/menu.h"
#include "render/text.h"

namespace {

// Runs two pages that lead to each other: one picks an extra mode, the other lists the best score
// of three slots. A mode leaves the menu through its way out, while the report merely switches the
// page. Both act on the release of the trigger, after drawing.
enum Position : u8 { TRIAL_STAGE, BOSS_BATTLE, SCORE_REPORT, UNUSED };

constexpr MenuRow ROWS[] = {
    {TRIAL_STAGE, "TRIAL STAGE", {114, 63}},
    {BOSS_BATTLE, "BOSS BATTLE", {114, 84}},
    {SCORE_REPORT, "SCORE REPORT", {110, 114}},
    EXIT_ROW,
};

void choose(Menu menu) {
    play_confirmation();
    switch (menu.cursor) {
        case TRIAL_STAGE: return menu.leave(MENU_TO_TRIAL);
        case BOSS_BATTLE: return menu.leave(MENU_TO_BOSS_BATTLE);
        case SCORE_REPORT:
            menu.page = PAGE_SCORE_REPORT;
            // The report has the exit row alone and never moves the cursor, so it has to be put
            // there now for the row under the cursor to be the one drawn.
            menu.cursor = EXIT_ROW.position;
            return;
        default: return open_operation_page(menu);
    }
}

void draw_best_score(std::string_view label, ScoreSlot slot) {
    // The slot number picks the line, 21 pixels apart: slot 2 is drawn at 72 + 42 = 114.
    // Renumbering the slots would reorder the report.
    move_pen({70, 72 + 21 * slot});
    draw_text(label);
    draw_number7(high_scores[slot]);
}

}  // namespace

void run_special_page(Menu menu) {
    draw_menu_window(100, "SPECIAL MENU", 110);
    for (const MenuRow& row : ROWS) menu.draw_row(row);

    // Position 3 has no entry in ROWS, so the cursor must step over it.
    menu.move_cursor(UNUSED);
    if (menu.trigger_fired()) choose(menu);
}

void run_score_report_page(Menu menu) {
    draw_menu_window(150, "HI-SCORE REPORT", 97);
    draw_best_score("NORMAL STAGE: ", SCORE_SLOT_NORMAL);
    draw_best_score("TRIAL STAGE : ", SCORE_SLOT_TRIAL);
    draw_best_score("BOSS BATTLE : ", SCORE_SLOT_BOSS_BATTLE);
    menu.draw_row(EXIT_ROW);

    if (menu.trigger_fired()) {
        play_confirmation();
        menu.open(PAGE_SPECIAL);
    }
}
