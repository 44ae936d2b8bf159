// Drives the settings tool's real dialogs, and checks the bytes that they leave in the file.
#include <QProcess>

#include "setup/theme.h"
#include "tests/setup/tool_run.h"

namespace {

namespace fs = std::filesystem;

// Byte positions of 32-bit words in the settings file. SCORES, the two choice arrays, KEY_CODE and
// BUTTON_MASK are the first words of arrays. The enum is unscoped so that a position and the
// result of at can both serve as a key in Words.
enum Offset {
    MAGIC = 0x00,
    FAST_SCREEN = 0x04,
    PRESENT_SCALE = 0x08,
    TRANSLUCENCY_OFF = 0x0C,
    DISPLAY_CYCLE = 0x10,
    RENDERER = 0x14,
    DRAW_RATE = 0x18,
    SOUND_MODE = 0x1C,
    SCORES = 0x20,
    CD_DRIVE = 0x40,
    FORCE_FEEDBACK = 0x44,
    JOYPAD_MODE = 0x48,
    EFFECT_VOLUME = 0x4C,
    RESERVED_50 = 0x50,
    GAME_LEVEL = 0x64,
    EFFECT_FLAGS = 0x70,
    GRAPHICS_LEVEL = 0x74,
    RESERVED_78 = 0x78,
    KEY_CHOICE = 0xB4,
    BUTTON_CHOICE = 0xE4,
    KEY_CODE = 0xF4,
    BUTTON_MASK = 0x124,
};

// The index counts words: at(KEY_CODE, 2) is 0xF4 + 8 = 0xFC.
constexpr int at(Offset array, int index) { return array + 4 * index; }

// A file that has been played with. OK alone changes nothing in it.
const Words PLAYED = {
    {MAGIC, 0x22362067},
    {PRESENT_SCALE, 2},
    {DRAW_RATE, 1},
    {JOYPAD_MODE, 6},
    {SCORES, 1234567},
    {at(SCORES, 7), 89},
    {RESERVED_78, 0xDEADBEEF},
    {at(KEY_CHOICE, ASSIGN_A), 12},
    {at(KEY_CODE, ASSIGN_A), 38},
    {at(KEY_CHOICE, ASSIGN_D), 26},
    {at(KEY_CODE, ASSIGN_D), 44},
    {at(BUTTON_CHOICE, 2), 2},
    {at(BUTTON_MASK, 2), 2},
};

Words with_scores_cleared(Words words) {
    // A cleared score is stored as HIGH_SCORE_MASK and not as zero.
    for (int slot = 0; slot < 8; ++slot) words[at(SCORES, slot)] = HIGH_SCORE_MASK;
    return words;
}

// Presses Tab until a control comes round again and returns the ids in the order visited. The
// focus is then back on the first stop, which the keyboard test counts on. If the window does not
// become active the list is empty, and the caller's comparison fails.
QList<int> tab_stops(const ToolRun& run) {
    run.front()->activateWindow();
    if (!QTest::qWaitFor([&] { return QApplication::activeWindow() == run.front(); })) return {};
    QList<int> ids;
    for (;; run.press(Qt::Key_Tab)) {
        const int id = run.front()->focusWidget()->objectName().toInt();
        if (ids.contains(id)) return ids;
        ids.append(id);
    }
}

// A failed check returns from this function alone. The calling test goes on, but is still marked
// as failed.
void verify_that_everything_fits(const QWidget* dialog) {
    for (const auto* control : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Hidden controls take no space on the screen, and child dialogs have a place of their
        // own.
        if (control->isHidden() || control->isWindow()) continue;
        // The size must reach the size hint in both directions, or the enlarged size would differ
        // from it.
        QCOMPARE(control->size().expandedTo(control->sizeHint()), control->size());
        QVERIFY(dialog->rect().contains(control->geometry()));
    }
}

}  // namespace

// Each test starts the tool on a prepared file, drives it by clicks and keys, and compares the
// whole file with an expected image, so a byte changed by accident fails too. Expected images are
// mostly PLAYED with a few words replaced. The slots are independent, since each ToolRun gets its
// own starting contents.
class SettingsToolTest : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the tests, so the dialogs are measured and driven with the theme in place.
    void initTestCase() { apply_theme(); }

    void a_missing_file_is_created_with_the_tools_defaults() {
        const Words defaults = with_scores_cleared({
            {MAGIC, 0x22362067},
            {FAST_SCREEN, 2},
            {PRESENT_SCALE, 2},
            {DISPLAY_CYCLE, 1},
            {RENDERER, 2},
            {DRAW_RATE, 1},
            {CD_DRIVE, 255},
            {JOYPAD_MODE, 6},
            {EFFECT_VOLUME, 95},
            {RESERVED_50, 5},
            {GAME_LEVEL, 5},
            {EFFECT_FLAGS, 0x73},
            {GRAPHICS_LEVEL, 6},
        });
        const ToolRun run;
        // Compared before any key is pressed: the file is written at the start and not by OK.
        QCOMPARE(run.file(), file_image(defaults));
        // No screen choice is checked for the stored FAST_SCREEN of 2, and the OK below still
        // leaves that word at 2.
        QCOMPARE(run.checked(),
                 (QList<int>{IDC_TRANSLUCENCY_ON, IDC_RATE_FULL, IDC_RENDERER_D3D, IDC_SOUND_WAV}));
        // The stored renderer stays checked although its button is hidden.
        for (const ControlId id : {IDC_RENDERER_VRAM, IDC_RENDERER_D3D, IDC_SOUND_CD}) {
            QVERIFY(run.control(id)->isHidden() && !run.control(id)->isEnabled());
        }

        run.press(Qt::Key_Return);
        QVERIFY(run.dialog->isHidden());
        // OK works out DISPLAY_CYCLE anew, which turns the default 1 into 0. The other words stay.
        QCOMPARE(run.file(), file_image(defaults, {{DISPLAY_CYCLE, 0}}));
    }

    void the_dialog_shows_what_is_stored() {
        // Odd values are read leniently: 7 counts as translucency off, and a draw rate of 9 checks
        // neither rate. The joypad box is checked for 0, while the 6 of a new file leaves it
        // clear.
        const ToolRun run(file_image(PLAYED, {{PRESENT_SCALE, 1},
                                              {TRANSLUCENCY_OFF, 7},
                                              {DRAW_RATE, 9},
                                              {RENDERER, 3},
                                              {SOUND_MODE, 2},
                                              {FORCE_FEEDBACK, 1},
                                              {JOYPAD_MODE, 0}}));
        QCOMPARE(run.checked(), (QList<int>{IDC_SCREEN_NO_EFFECT, IDC_TRANSLUCENCY_OFF, IDC_RENDERER_D3D_FULL,
                                            IDC_SOUND_CD, IDC_JOYPAD_MODE, IDC_FORCE_FEEDBACK}));
    }

    void ok_writes_what_was_clicked_and_nothing_else() {
        // stored is laid over PLAYED before the start, and written is laid over PLAYED for the
        // comparison. An empty written list therefore means that the file ends up as PLAYED, even
        // where stored differed. A magic of 0 is replaced in this way, while 77 is kept.
        // DISPLAY_CYCLE adds 2 for the half rate and 4 for translucency off, so both together give
        // 6.
        const struct {
            Words stored;
            std::initializer_list<ControlId> clicks;
            Words written;
        } cases[] = {
            {{}, {}, {}},
            {{{MAGIC, 0}}, {}, {}},
            {{{MAGIC, 77}}, {}, {{MAGIC, 77}}},
            {{}, {IDC_SCREEN_NO_EFFECT, IDC_SCREEN_FAST}, {{FAST_SCREEN, 1}, {PRESENT_SCALE, 1}}},
            {{{FAST_SCREEN, 1}, {PRESENT_SCALE, 1}}, {IDC_SCREEN_EMULATE}, {}},
            {{}, {IDC_RATE_HALF}, {{DRAW_RATE, 2}, {DISPLAY_CYCLE, 2}}},
            {{}, {IDC_TRANSLUCENCY_OFF}, {{TRANSLUCENCY_OFF, 1}, {DISPLAY_CYCLE, 4}}},
            {{{TRANSLUCENCY_OFF, 7}},
             {IDC_TRANSLUCENCY_OFF, IDC_RATE_HALF},
             {{TRANSLUCENCY_OFF, 1}, {DRAW_RATE, 2}, {DISPLAY_CYCLE, 6}}},
            {{}, {IDC_RENDERER_D3D_FULL, IDC_SOUND_OFF}, {{RENDERER, 3}, {SOUND_MODE, 1}}},
            {{{RENDERER, 2}, {SOUND_MODE, 2}}, {IDC_RENDERER_SYSTEM, IDC_SOUND_WAV}, {}},
            {{}, {IDC_FORCE_FEEDBACK, IDC_JOYPAD_MODE}, {{FORCE_FEEDBACK, 255}, {JOYPAD_MODE, 4}}},
            {{{FORCE_FEEDBACK, 1}, {JOYPAD_MODE, 0}}, {IDC_FORCE_FEEDBACK, IDC_JOYPAD_MODE}, {}},
        };
        for (const auto& [stored, clicks, written] : cases) {
            const ToolRun run(file_image(PLAYED, stored));
            run.click(clicks);
            // OK is clicked in a separate call, after the clicks of the case have taken effect.
            run.click({IDOK});
            QCOMPARE(run.file(), file_image(PLAYED, written));
        }
    }

    void the_scores_are_cleared_only_when_confirmed_and_saved() {
        // The other magic tells the outcomes apart: it is replaced when the scores are cleared and
        // saved, and stays when the question is refused or the dialog cancelled.
        const QByteArray foreign = file_image(PLAYED, {{MAGIC, 77}});
        const struct {
            Qt::Key answer;
            ControlId ending;
            QByteArray written;
        } cases[] = {{Qt::Key_Return, IDOK, file_image(with_scores_cleared(PLAYED))},
                     {Qt::Key_Escape, IDOK, foreign},
                     {Qt::Key_Return, IDCANCEL, foreign}};
        for (const auto& [answer, ending, written] : cases) {
            const ToolRun run(foreign);
            run.click({IDC_CLEAR_HIGH_SCORES});
            // Checks that the question is open, so that the next key answers it and does not reach
            // the dialog behind.
            QCOMPARE(run.message(), "ハイスコアを消去します、よろしいですか？");
            run.press(answer);
            // Confirming changes nothing on disk by itself. With IDCANCEL after it the file keeps
            // its scores.
            run.click({ending});
            QVERIFY(run.dialog->isHidden());
            QCOMPARE(run.file(), written);
        }
    }

    void enter_presses_the_focused_push_button_and_is_ok_elsewhere() {
        const ToolRun run(file_image(PLAYED));
        run.focus(IDC_CLEAR_HIGH_SCORES);
        run.press(Qt::Key_Return);
        QCOMPARE(run.message(), "ハイスコアを消去します、よろしいですか？");
        // Refuses the question, so the scores are still in the file at the end.
        run.press(Qt::Key_Escape);

        for (const auto& [opener, opened] :
             {std::pair(IDC_KEY_ASSIGN, IDD_KEY_ASSIGN), std::pair(IDC_BUTTON_ASSIGN, IDD_BUTTON_ASSIGN)}) {
            run.focus(opener);
            run.press(Qt::Key_Return);
            QCOMPARE(run.front()->objectName().toInt(), opened);
            run.focus(IDC_ASSIGN_RESET);
            run.press(Qt::Key_Return);
            // Enter pressed the reset button and not OK, so the assignments are still open.
            QCOMPARE(run.front()->objectName().toInt(), opened);
            run.press(Qt::Key_Escape);
        }

        // A sound button is no push button, so Enter is OK here. Focus alone does not select it,
        // and SOUND_MODE stays as it was.
        run.focus(IDC_SOUND_OFF);
        run.press(Qt::Key_Return);
        QVERIFY(run.dialog->isHidden());
        // The resets outlived Escape. They set the choices to 0, but the codes 38 and 44 and the
        // mask 2 remain in the file.
        QCOMPARE(run.file(), file_image(PLAYED, {{at(KEY_CHOICE, ASSIGN_A), 0},
                                                 {at(KEY_CHOICE, ASSIGN_D), 0},
                                                 {at(BUTTON_CHOICE, 2), 0}}));
    }

    void assigned_keys_and_buttons_are_stored_with_their_codes() {
        const ToolRun run(file_image(PLAYED));
        run.click({IDC_KEY_ASSIGN});
        QCOMPARE(run.front()->parent(), run.dialog.get());
        QCOMPARE(run.shown(IDC_KEY_A), "L");
        // D has a stored key but no visible list. Its words must come through the OK of the
        // assignments unchanged.
        QVERIFY(run.control<QComboBox>(IDC_KEY_D)->isHidden());
        run.choose(IDC_KEY_UP, "UP");
        run.choose(IDC_KEY_DOWN, "8(TEN_K)");
        run.choose(IDC_KEY_LEFT, "LEFT");
        run.choose(IDC_KEY_A, "(SPACE,Z)");
        // OK in the assignments closes them, and the next click goes to the main dialog.
        run.click({IDOK, IDC_BUTTON_ASSIGN});
        run.choose(IDC_BUTTON_B, "BUTTON 3");
        run.choose(IDC_BUTTON_D, "BUTTON 8");
        run.click({IDOK});
        // The OK of an assignment dialog keeps its choices in memory. The file changes with the
        // main dialog's OK.
        QCOMPARE(run.file(), file_image(PLAYED));

        run.click({IDOK});
        // A button's mask is the bit one below its number: button 3 gives 4 and button 8 gives
        // 128. A is back at choice 0, and its old code of 38 stays.
        QCOMPARE(run.file(), file_image(PLAYED, {
                                                    {at(KEY_CHOICE, ASSIGN_UP), 50},
                                                    {at(KEY_CODE, ASSIGN_UP), 200},
                                                    {at(KEY_CHOICE, ASSIGN_DOWN), 41},
                                                    {at(KEY_CODE, ASSIGN_DOWN), 72},
                                                    {at(KEY_CHOICE, ASSIGN_LEFT), 53},
                                                    {at(KEY_CODE, ASSIGN_LEFT), 203},
                                                    {at(KEY_CHOICE, ASSIGN_A), 0},
                                                    {at(BUTTON_CHOICE, 1), 3},
                                                    {at(BUTTON_MASK, 1), 4},
                                                    {at(BUTTON_CHOICE, 3), 8},
                                                    {at(BUTTON_MASK, 3), 128},
                                                }));
    }

    void cancel_drops_a_choice_but_not_a_reset() {
        const ToolRun run(file_image(PLAYED));
        run.click({IDC_KEY_ASSIGN, IDC_ASSIGN_RESET});
        QCOMPARE(run.shown(IDC_KEY_A), "(SPACE,Z)");
        run.choose(IDC_KEY_B, "Q");
        // Cancel drops the Q chosen for B but not the reset before it. The buttons are then reset
        // and accepted, and the last OK saves.
        run.click({IDCANCEL, IDC_BUTTON_ASSIGN, IDC_ASSIGN_RESET, IDOK, IDOK});
        QCOMPARE(run.file(), file_image(PLAYED, {{at(KEY_CHOICE, ASSIGN_A), 0},
                                                 {at(KEY_CHOICE, ASSIGN_D), 0},
                                                 {at(BUTTON_CHOICE, 2), 0}}));
    }

    void a_choice_outside_its_list_becomes_the_default() {
        // 54 is one above the highest choice that these tests store for a key, and 9 one above
        // that for a button. 0xFFFFFFFF would be -1 if read as signed, and must not pass as a
        // small index.
        const ToolRun run(file_image(
            PLAYED, {{KEY_CHOICE, 54}, {at(KEY_CHOICE, ASSIGN_C), 0xFFFFFFFF}, {BUTTON_CHOICE, 9}}));
        run.click({IDC_KEY_ASSIGN});
        QCOMPARE(run.shown(IDC_KEY_UP), "(8,UP)");
        run.click({IDOK, IDC_BUTTON_ASSIGN});
        QCOMPARE(run.shown(IDC_BUTTON_A), "DEFULT");
        run.click({IDOK, IDOK});
        // The defaults are written back as 0, which is what PLAYED holds in these three places.
        QCOMPARE(run.file(), file_image(PLAYED));
    }

    void a_failed_write_is_told_and_can_be_tried_again() {
        const ToolRun run(file_image(PLAYED));
        fs::remove(run.path);
        // A folder in the place of the file makes the write fail. The tool has already read its
        // settings by now.
        fs::create_directory(run.path);
        run.click({IDC_SOUND_OFF, IDOK});
        QVERIFY(run.message().contains(run.path.c_str()));
        run.press(Qt::Key_Return);
        // The dialog stays open after the message, so the click on sound off is not lost.
        QVERIFY(run.dialog->isVisible());

        fs::remove(run.path);
        run.click({IDOK});
        // The old file is gone, so everything in this image, even the reserved word, must come
        // from what the tool holds in memory.
        QCOMPARE(run.file(), file_image(PLAYED, {{SOUND_MODE, 1}}));
    }

    void the_keyboard_reaches_everything_in_reading_order() {
        const ToolRun run(file_image(PLAYED, {{RENDERER, 2}}));
        // A group of radio buttons is a single stop. The stored renderer 2 belongs to a hidden
        // button, so the stop falls on IDC_RENDERER_SYSTEM, and the file still keeps 2 at the end.
        QCOMPARE(tab_stops(run),
                 (QList<int>{IDC_SCREEN_EMULATE, IDC_TRANSLUCENCY_ON, IDC_RATE_FULL, IDC_RENDERER_SYSTEM,
                             IDC_SOUND_WAV, IDC_CLEAR_HIGH_SCORES, IDC_KEY_ASSIGN, IDC_BUTTON_ASSIGN,
                             IDC_JOYPAD_MODE, IDC_FORCE_FEEDBACK, IDOK, IDCANCEL}));
        // The focus has come round to the screen choices, and Down selects the next one, which
        // stores a PRESENT_SCALE of 1.
        run.press(Qt::Key_Down);

        run.click({IDC_KEY_ASSIGN});
        QCOMPARE(tab_stops(run), (QList<int>{IDC_KEY_UP, IDC_KEY_DOWN, IDC_KEY_RIGHT, IDC_KEY_LEFT, IDC_KEY_A,
                                             IDC_KEY_B, IDOK, IDC_ASSIGN_RESET, IDCANCEL}));
        // Moves the list for up from choice 0 to 1. Enter then accepts the assignments, because a
        // list is not a push button.
        run.press(Qt::Key_Down);
        run.press(Qt::Key_Return);
        // Back on the button that opened the assignments, where Enter would open them again.
        run.press(Qt::Key_Tab);
        // The first Tab reached IDC_BUTTON_ASSIGN, which Enter would press. This one reaches
        // IDC_JOYPAD_MODE, where Enter is OK.
        run.press(Qt::Key_Tab);
        run.press(Qt::Key_Return);
        QCOMPARE(run.file(),
                 file_image(PLAYED, {{RENDERER, 2}, {PRESENT_SCALE, 1}, {KEY_CHOICE, 1}, {KEY_CODE, 30}}));
    }

    void no_text_is_cut_off() {
        const ToolRun run;
        verify_that_everything_fits(run.front());
        for (const ControlId opener : {IDC_KEY_ASSIGN, IDC_BUTTON_ASSIGN}) {
            run.click({opener});
            verify_that_everything_fits(run.front());
            // Closes the assignments so that the next opener is clicked in the main dialog.
            run.press(Qt::Key_Escape);
        }
    }

    void the_program_fails_on_an_unreadable_file_and_leaves_it_alone() {
        const ScratchFolder folder;
        // The program is copied next to the file because it is given neither an argument nor a
        // working folder to find it by.
        const fs::path program = folder.path() / "setup";
        const fs::path path = save_file_path(folder.path());
        fs::copy_file(SETUP_PROGRAM, program);
        fs::create_symlink(path, path);  // a loop, which not even root can read

        QProcess process;
        process.start(program.c_str(), QStringList());
        // A program that waited for an answer to a message would not finish, and fail here.
        QVERIFY(process.waitForFinished());
        // A crash would also end the process. This separates it from a deliberate exit with 1.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        QVERIFY(process.readAllStandardError().contains(path.c_str()));
        // The link itself is checked and not followed. A file that cannot be read must not be
        // replaced by defaults as a missing one is.
        QVERIFY(fs::is_symlink(path));
    }
};

// Supplies main and the application object that the dialogs need. The include after it is required
// because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(SettingsToolTest)
#include "settings_tool_test.moc"
