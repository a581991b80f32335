#!/usr/bin/env python3
"""End-to-end checks of Tesserin as a person uses it: the real program on a
private Xvfb display with trayer as the tray host, driven by real clicks and
keys, its copies read back from the clipboard, its settings read from the
hive file it leaves behind.

    program_checks.py --program build/app/tesserin --artifacts DIR CHECK

CHECK is one of the functions named check_* below (without the prefix), or
"all". Each check starts from a fresh settings folder. Screenshots and logs
land in DIR/CHECK/.

Most checks run the program under faketime at Tuesday 5 March 2024, a little
after nine in the morning, so that every copied text is known in advance;
the clock keeps running from there.
"""

import os
import re
import shutil
import signal
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "harness"))
from desktop import CheckFailed, run_checks  # noqa: E402
from tesserin import (DEFAULTS, FIRST_EXIT_VALUES, WM_CLASS, as_stored, copied,  # noqa: E402
                      hive_path, icon_picture, main_window, named, pixels, read_settings,
                      require, start_docked, wait_hidden, wait_shown, write_settings)


# The main window's controls in the pixels of its 120-ppi layout: left, top,
# width, height. The window is 255 design pixels wide, so its width on the
# screen gives the scale.
DESIGN_WIDTH = 255
CONTROLS = {
    "DownYear": (5, 5, 31, 31),
    "DownMonth": (34, 5, 32, 31),
    "Title": (74, 5, 108, 31),
    "UpMonth": (190, 5, 30, 31),
    "UpYear": (219, 5, 31, 31),
    "Current": (5, 192, 31, 31),
    "Copy": (34, 192, 32, 31),
    "Options": (74, 192, 31, 31),
    "Exit": (113, 192, 31, 31),
    "ToIcon": (182, 192, 68, 31),
}
CALENDAR = (5, 44)      # the grid's top left; cells 33 x 18 with a line of 1
CELL = (34, 19)

# The options dialog, 779 design pixels wide; controls in group boxes are
# placed relative to their box.
DIALOG_WIDTH = 779
FORMAT_GROUP = (295, 10)
LOCATION_GROUP = (10, 177)
FORMAT_RADIOS = {1: (20, 20), 2: (20, 39), 3: (20, 59), 4: (20, 79), 5: (20, 98), 6: (20, 118)}
LOCATION_RADIOS = {"TopLeft": (10, 20), "TopRight": (180, 20), "Center": (98, 49),
                   "BottomLeft": (10, 89), "BottomRight": (167, 89)}
CUSTOM_STRING = (39, 138, 149, 24)
CUSTOM_PREVIEW = (98, 119, 180, 20)
DIALOG_OK = (196, 305, 92, 31)
CALENDAR_GROUP = (590, 10)
WEEK_NUMBERS_CHECK = (10, 86)
# With the week numbers the window is one column (33 and its line) wider.
WEEK_COLUMN = 34

# The tray menu, by keys from a freshly opened menu.
MENU_KEYS = {
    "show": ["Down"],
    "copy": ["Down", "Down"],
    "options": ["Down"] * 4,
    "exit": ["Up"],
}
# The formats of "Copy With Other Format", in menu order, on 5 March 2024.
OTHER_FORMATS = ["3/5/24", "March 5, 2024", "Tuesday, March 5, 2024", "5-Mar-24",
                 "Tuesday, 5 March, 2024"]




# --- the program ---------------------------------------------------------------------

def at(window, x, y, design_width=DESIGN_WIDTH):
    """A point of the window given in its design pixels."""
    scale = window.width / design_width
    return (window.x + int(round(x * scale)), window.y + int(round(y * scale)))


def centre(window, rect, design_width=DESIGN_WIDTH):
    left, top, width, height = rect
    return at(window, left + width / 2, top + height / 2, design_width)


def control_rect(window, name):
    left, top, width, height = CONTROLS[name]
    x, y = at(window, left, top)
    scale = window.width / DESIGN_WIDTH
    return (x, y, int(round(width * scale)), int(round(height * scale)))


def press_button(desk, window, name):
    desk.click(centre(window, CONTROLS[name]))


def cell_point(window, column, row):
    return at(window, CALENDAR[0] + column * CELL[0] + CELL[0] // 2,
              CALENDAR[1] + row * CELL[1] + CELL[1] // 2)


def open_menu(desk, icon):
    desk.click(icon.center, "right")
    return desk.wait_for_popup(WM_CLASS)


def choose(desk, icon, item):
    """Chooses a tray menu item by keys, as a person using the keyboard does."""
    open_menu(desk, icon)
    desk.key(*(MENU_KEYS[item] + ["Return"]))
    desk.wait_popup_closed(WM_CLASS)


def choose_other_format(desk, icon, number):
    """Chooses the number-th item (from 1) of "Copy With Other Format"."""
    open_menu(desk, icon)
    desk.key(*(["Down"] * 3 + ["Right"] + ["Down"] * (number - 1) + ["Return"]))
    desk.wait_popup_closed(WM_CLASS)


def double_click_copy(desk, icon):
    text = copied(desk, lambda: desk.click(icon.center, "double"))
    time.sleep(0.6)  # past the double-click interval before the next click
    return text


def colours(picture):
    return {picture[i:i + 3] for i in range(0, len(picture), 3)}


def dialog_window(desk):
    found = []

    def shown():
        found[:] = [w for w in desk.shown_windows(WM_CLASS) if w.name.startswith("Options")]
        return bool(found)

    desk.wait_until(shown, 5, "the options dialog")
    return found[0]


def wait_dialog_closed(desk):
    desk.wait_until(lambda: not [w for w in desk.shown_windows(WM_CLASS)
                                 if w.name.startswith("Options")],
                    5, "the options dialog to close")


def in_group(dialog, group, rect_or_point, click_offset=(8, 10)):
    x, y = rect_or_point[:2]
    return at(dialog, group[0] + x + click_offset[0], group[1] + y + click_offset[1],
              DIALOG_WIDTH)


def pick_format(desk, dialog, code):
    desk.click(in_group(dialog, FORMAT_GROUP, FORMAT_RADIOS[code]))


def pick_location(desk, dialog, name):
    desk.click(in_group(dialog, LOCATION_GROUP, LOCATION_RADIOS[name]))


def type_custom(desk, dialog, text):
    left, top, width, height = CUSTOM_STRING
    desk.click(at(dialog, FORMAT_GROUP[0] + left + width / 2, FORMAT_GROUP[1] + top + height / 2,
                  DIALOG_WIDTH))
    desk.key("ctrl+a", "BackSpace")
    desk.type_text(text)


def preview_picture(desk, dialog, name):
    left, top, width, height = CUSTOM_PREVIEW
    x, y = at(dialog, FORMAT_GROUP[0] + left, FORMAT_GROUP[1] + top, DIALOG_WIDTH)
    scale = dialog.width / DIALOG_WIDTH
    return pixels(desk, name, (x, y, int(width * scale), int(height * scale)))


def confirm_dialog(desk, dialog):
    desk.click(centre(dialog, DIALOG_OK, DIALOG_WIDTH))
    wait_dialog_closed(desk)


def read_hive(desk):
    """The stored values of the program's key, as {name: text as stored}; the
    file is kept among the check's artifacts."""
    path = hive_path(desk)
    require(os.path.exists(path), "no hive file at %s" % path)
    shutil.copyfile(path, os.path.join(desk.artifacts, "hive.reg"))
    return read_settings(path)


def stored(desk):
    """The settings as the program stored them, by their names: the custom
    format as text, the others as numbers (the placement only once a place
    is chosen)."""
    values = read_hive(desk)
    require(set(values) >= set(named(CustomFormat=0, Reshuffle=0, DateFormat=0)),
            "the hive holds %r, not the values" % values)
    result = {}
    for name, value in values.items():
        match = re.match(r'^dword:([0-9a-fA-F]{8})$', value)
        if match:
            number = int(match.group(1), 16)
            result[name] = number - (1 << 32) if number >= 1 << 31 else number
        else:
            require(value.startswith('"') and value.endswith('"'),
                    "%s is stored as %r" % (name, value))
            result[name] = value[1:-1].replace('\\"', '"').replace("\\\\", "\\")
    return result


def exits_cleanly(desk, prog):
    """The program ends by itself with status 0 and its icon leaves the tray."""
    try:
        status = prog.wait(10)
    except Exception:
        raise CheckFailed("the program did not end\n%s" % prog.stderr_tail())
    require(status == 0, "the program ended with status %r\n%s" % (status, prog.stderr_tail()))
    desk.wait_no_docked_icon(WM_CLASS)


# --- the checks ----------------------------------------------------------------------

def show_and_hide(desk, args, dpi, taskbar_room):
    if dpi != 96:
        desk.merge_resources("Xft.dpi: %d\n" % dpi)
    prog, icon = start_docked(desk, args)
    # Parked, the window is not shown at all until the first click.
    parked = main_window(desk)
    require(parked is None, "before the first click the main window is shown: %r" % parked)

    desk.click(icon.center)
    window = wait_shown(desk)
    placed(desk, window, dpi, taskbar_room)
    width, height = desk.screen
    desk.screenshot("main-window-%d" % dpi, crop=window.rect(margin=10))

    # The menu with its submenu open, for a look at its captions.
    open_menu(desk, icon)
    desk.key("Down", "Down", "Down", "Right")
    time.sleep(0.5)
    desk.screenshot("tray-menu-%d" % dpi, crop=(width - 720, height - 380, 720, 380))
    desk.key("Escape", "Escape")
    desk.wait_popup_closed(WM_CLASS)

    # A second click hides it, a third shows it again at the same place.
    desk.click(icon.center)
    wait_hidden(desk)
    time.sleep(0.6)
    desk.click(icon.center)
    again = wait_shown(desk)
    require((again.x, again.y) == (window.x, window.y),
            "shown again at %d,%d, not at %d,%d" % (again.x, again.y, window.x, window.y))

    # The window's OK button hides it.
    press_button(desk, again, "ToIcon")
    wait_hidden(desk)
    require(prog.running(), "the program ended on OK\n%s" % prog.stderr_tail())
    return prog, icon


def check_first_run_96(desk, args):
    """First run at 96 ppi: a click shows the window at SW-W-10, SH-H-40; a
    second click and the OK button hide it. Guards against the placement
    using the work area or the larger taskbar room, and against a window
    that only toggles once."""
    prog, icon = show_and_hide(desk, args, 96, 40)
    desk.click(icon.center)
    window = wait_shown(desk)
    press_button(desk, window, "Options")
    dialog = dialog_window(desk)
    # The caption is the dialog's own, with no application name added.
    require(dialog.name == "Options", "the dialog is captioned %r" % dialog.name)
    desk.screenshot("options-96", crop=dialog.rect(margin=10))
    desk.key("Escape")
    wait_dialog_closed(desk)


def check_first_run_120(desk, args):
    """The same at 120 ppi, where the window keeps 48 pixels above the
    screen's bottom and the layout is at its design size."""
    prog, icon = show_and_hide(desk, args, 120, 48)
    desk.click(icon.center)
    window = wait_shown(desk)
    press_button(desk, window, "Options")
    dialog = dialog_window(desk)
    require(abs(dialog.width - DIALOG_WIDTH) <= 1 and abs(dialog.height - 341) <= 1,
            "at 120 ppi the options dialog is %dx%d, not %dx341" % (dialog.width, dialog.height,
                                                                    DIALOG_WIDTH))
    desk.screenshot("options-120", crop=dialog.rect(margin=10))
    desk.key("Escape")
    wait_dialog_closed(desk)


def check_week_numbers(desk, args):
    """Monday first with week numbers: stored, at 96 ppi the window is one
    column wider, shows in its corner with that width, and a click on the
    grid's last column picks a Sunday; at 120 ppi, chosen in the dialog by a
    click and keys, the shown window grows and moves back into its corner at
    once, and exit stores both values."""
    write_settings(desk, dict(DEFAULTS, **as_stored(FirstDayOfWeek=1, WeekNumbers=1)))
    wide = DESIGN_WIDTH + WEEK_COLUMN
    prog, icon = start_docked(desk, args, log="tesserin-96")
    desk.click(icon.center)
    window = wait_shown(desk)
    placed_wide(desk, window, 96, 40)
    desk.screenshot("week-numbers-96", crop=window.rect(margin=10))
    # March 2024 from Monday: Sunday the 10th ends the second row, in the
    # grid's eighth column (the first holds the week numbers).
    desk.click(at(window, CALENDAR[0] + 7 * CELL[0] + CELL[0] // 2,
                  CALENDAR[1] + 2 * CELL[1] + CELL[1] // 2, wide))
    text = copied(desk, lambda: desk.click(centre(window, CONTROLS["Copy"], wide)))
    require(text == "March 10, 2024", "the last column's second day copied %r" % text)
    desk.end_program(prog)
    desk.wait_no_docked_icon(WM_CLASS)

    desk.merge_resources("Xft.dpi: 120\n")
    write_settings(desk, DEFAULTS)
    prog, icon = start_docked(desk, args, log="tesserin-120")
    desk.click(icon.center)
    window = wait_shown(desk)
    press_button(desk, window, "Options")
    dialog = dialog_window(desk)
    # The box by a click; from it, back to the list, Monday one down.
    desk.click(in_group(dialog, CALENDAR_GROUP, WEEK_NUMBERS_CHECK))
    desk.key("shift+Tab", "Down")
    desk.screenshot("options-calendar-120", crop=dialog.rect(margin=10))
    desk.key("Return")
    wait_dialog_closed(desk)
    grown = []

    def wider():
        grown[:] = [main_window(desk)]
        return grown[0] is not None and grown[0].width > window.width

    desk.wait_until(wider, 5, "the window to grow by the week numbers")
    time.sleep(0.3)  # the move back into the corner follows the resize
    window = wait_shown(desk)
    placed_wide(desk, window, 120, 48)
    desk.screenshot("week-numbers-120", crop=window.rect(margin=10))
    desk.click(centre(window, CONTROLS["Exit"], wide))
    exits_cleanly(desk, prog)
    values = stored(desk)
    require(named(FirstDayOfWeek=1, WeekNumbers=1).items() <= values.items(),
            "Monday and the week numbers were stored as %r" % values)


def placed(desk, window, dpi, taskbar_room, design_width=DESIGN_WIDTH, what=""):
    """The window: its size at the dpi, in the bottom right corner."""
    width, height = desk.screen
    expected = (int(round(design_width * dpi / 120)), int(round(226 * dpi / 120)))
    require(abs(window.width - expected[0]) <= 1 and abs(window.height - expected[1]) <= 1,
            "%sat %d ppi the window is %dx%d, not about %dx%d" % (
                what, dpi, window.width, window.height, expected[0], expected[1]))
    left, top = width - window.width - 10, height - window.height - taskbar_room
    require(abs(window.x - left) <= 1 and abs(window.y - top) <= 1,
            "%sat %d ppi the window shows at %d,%d, not at the bottom right %d,%d" % (
                what, dpi, window.x, window.y, left, top))


def placed_wide(desk, window, dpi, taskbar_room):
    """The window with the week numbers, one column wider."""
    placed(desk, window, dpi, taskbar_room, DESIGN_WIDTH + WEEK_COLUMN, "with week numbers ")


def check_day_icon(desk, args):
    """The docked icon shows the day: a picture that is not blank, the same
    for the same day and a different one for another day. Guards against an
    icon left empty, the program's own icon in the tray, or one picture for
    every day."""
    pictures = {}
    for run, day in enumerate(["2024-03-05 10:00:00", "2024-03-14 10:00:00",
                               "2024-03-05 18:00:00"]):
        prog, icon = start_docked(desk, args, faketime=day, log="tesserin-%d" % run)
        picture = icon_picture(desk, desk.find_docked_icon(WM_CLASS), "icon-%d-%s" % (run, day[:10]))
        found = colours(picture)
        require(len(found) >= 3, "the icon of %s has only the colours %r" % (day, found))
        pictures[run] = picture
        desk.end_program(prog)
        desk.wait_no_docked_icon(WM_CLASS)
    require(pictures[0] == pictures[2], "the 5th shows two different pictures in two runs")
    require(pictures[0] != pictures[1], "the 5th and the 14th show the same picture")


def check_copy(desk, args):
    """With nothing stored, a double-click copies now as the standard date
    (the format exit stores); "Copy Current Date" the same; the five other
    formats copy today; a picked day and the copy button copy that day in
    the same format."""
    prog, icon = start_docked(desk, args)

    text = double_click_copy(desk, icon)
    require(text == "March 5, 2024", "a double-click copied %r, not March 5, 2024" % text)

    text = copied(desk, lambda: choose(desk, icon, "copy"))
    require(text == "March 5, 2024", "Copy Current Date copied %r" % text)

    for number, expected in enumerate(OTHER_FORMATS, 1):
        text = copied(desk, lambda: choose_other_format(desk, icon, number))
        require(text == expected, "other format %d copied %r, not %r" % (number, text, expected))

    # The 12th of March 2024 is a Tuesday in the grid's fourth row (after
    # the header): the 1st is a Friday.
    desk.click(icon.center)
    window = wait_shown(desk)
    desk.click(cell_point(window, 2, 3))
    text = copied(desk, lambda: press_button(desk, window, "Copy"))
    require(text == "March 12, 2024", "the picked day and the copy button copied %r" % text)
    desk.screenshot("picked-12th", crop=window.rect(margin=10))


def check_navigation(desk, args):
    """The step buttons, Return to Current Date and a drag over the title
    move the calendar (read back through the copy button) and rewrite the
    title (read back as a picture)."""
    prog, icon = start_docked(desk, args)
    desk.click(icon.center)
    window = wait_shown(desk)
    title_rect = control_rect(window, "Title")

    def copy_selected():
        return copied(desk, lambda: press_button(desk, window, "Copy"))

    def title(name):
        desk.move((window.x + window.width // 2, window.y + window.height + 30))
        return pixels(desk, "title-" + name, title_rect)

    start_title = title("start")
    steps = [("DownYear", "March 5, 2023"), ("DownMonth", "February 5, 2023"), ("UpMonth", "March 5, 2023"),
             ("UpYear", "March 5, 2024"), ("UpMonth", "April 5, 2024"), ("Current", "March 5, 2024")]
    titles = {}
    for button, expected in steps:
        press_button(desk, window, button)
        got = copy_selected()
        require(got == expected, "after %s the selected date is %r, not %r" % (
            button, got, expected))
        titles[expected] = title("%s-%s" % (button, expected.replace("/", "-")))
    require(titles["March 5, 2024"] == start_title,
            "after returning to today the title differs from the one at start")
    require(titles["April 5, 2024"] != start_title and titles["March 5, 2023"] != start_title
            and titles["February 5, 2023"] != titles["March 5, 2023"],
            "the title did not change with the month shown")

    # A drag: one move 10 pixels right of the press point steps 60 days from
    # the month's last day (March 31 -> May), keeping the 5th; one move 1
    # pixel left of a new press point steps back a month.
    x, y = centre(window, CONTROLS["Title"])
    desk.press((x, y))
    desk.move((x + 10, y))
    desk.release()
    got = copy_selected()
    require(got == "May 5, 2024", "a drag of 10 pixels right selected %r, not May 5, 2024" % got)
    require(title("drag-right") not in (start_title, titles["April 5, 2024"]),
            "the title did not follow the drag")
    desk.press((x, y))
    desk.move((x - 1, y))
    desk.release()
    got = copy_selected()
    require(got == "April 5, 2024", "a drag of 1 pixel left selected %r, not April 5, 2024" % got)
    require(title("drag-left") == titles["April 5, 2024"], "the title after the drag is not April's")


def check_calendar_120(desk, args):
    """At 120 ppi (Qt scales by 1.25 there) a person's clicks still reach
    the control under the pointer: a picked day, a step button, a drag over
    the title and the copy button. Guards against input mapped with the
    wrong scale, which would pick a neighbouring day or miss a button."""
    desk.merge_resources("Xft.dpi: 120\n")
    prog, icon = start_docked(desk, args)
    desk.click(icon.center)
    window = wait_shown(desk)

    def copy_selected():
        return copied(desk, lambda: press_button(desk, window, "Copy"))

    desk.click(cell_point(window, 2, 3))
    require(copy_selected() == "March 12, 2024", "picking the 12th selected %r" % desk.read_clipboard())
    press_button(desk, window, "UpMonth")
    require(copy_selected() == "April 12, 2024", "Next Month selected %r" % desk.read_clipboard())
    # 10 screen pixels are 8 of the program's: 48 or 60 days past April 30,
    # June either way.
    x, y = centre(window, CONTROLS["Title"])
    desk.press((x, y))
    desk.move((x + 10, y))
    desk.release()
    require(copy_selected() == "June 12, 2024", "the drag selected %r" % desk.read_clipboard())
    press_button(desk, window, "Current")
    require(copy_selected() == "March 5, 2024", "Return to Current Date selected %r"
            % desk.read_clipboard())
    desk.screenshot("calendar-120", crop=window.rect(margin=10))


def check_options(desk, args):
    """The options dialog: a format and Top Left confirmed apply to the next
    copy and the next show; a custom format previews live and copies; Cancel
    puts the dialog back as it was."""
    prog, icon = start_docked(desk, args)

    choose(desk, icon, "options")
    dialog = dialog_window(desk)
    desk.screenshot("options-opened", crop=dialog.rect(margin=10))
    pick_format(desk, dialog, 3)
    pick_location(desk, dialog, "TopLeft")
    desk.screenshot("options-chosen", crop=dialog.rect(margin=10))
    confirm_dialog(desk, dialog)

    text = double_click_copy(desk, icon)
    require(text == "Tuesday, March 5, 2024", "after choosing the long date, copied %r" % text)
    desk.click(icon.center)
    window = wait_shown(desk)
    require((window.x, window.y) == (10, 10), "Top Left shows the window at %d,%d" % (
        window.x, window.y))

    # A custom format, typed with its preview following each change (with
    # no custom text stored, the preview starts as date and time).
    press_button(desk, window, "Options")
    dialog = dialog_window(desk)
    first_preview = preview_picture(desk, dialog, "preview-first")
    type_custom(desk, dialog, "'Day' d")
    short_preview = preview_picture(desk, dialog, "preview-short")
    desk.type_text(" 'of' mmmm yyyy")
    long_preview = preview_picture(desk, dialog, "preview-long")
    require(len(colours(first_preview)) > 1, "the preview is empty for an empty custom text")
    require(len({first_preview, short_preview, long_preview}) == 3,
            "the preview does not follow the typing")
    pick_format(desk, dialog, 6)
    desk.screenshot("options-custom", crop=dialog.rect(margin=10))
    confirm_dialog(desk, dialog)
    text = double_click_copy(desk, icon)
    require(text == "Day 5 of March 2024", "the custom format copied %r" % text)

    # Cancel: another format, another place and another custom text are all
    # undone, by Esc.
    press_button(desk, window, "Options")
    dialog = dialog_window(desk)
    pick_format(desk, dialog, 1)
    pick_location(desk, dialog, "BottomRight")
    type_custom(desk, dialog, "yy")
    desk.key("Escape")
    wait_dialog_closed(desk)
    text = double_click_copy(desk, icon)
    require(text == "Day 5 of March 2024", "after Cancel the copy is %r" % text)

    # Confirming the dialog untouched keeps what it shows: the old choice.
    press_button(desk, window, "Options")
    dialog = dialog_window(desk)
    desk.screenshot("options-after-cancel", crop=dialog.rect(margin=10))
    desk.key("Return")
    wait_dialog_closed(desk)
    text = double_click_copy(desk, icon)
    require(text == "Day 5 of March 2024",
            "the dialog reopened after Cancel did not show the old choice: copied %r" % text)
    desk.click(icon.center)
    wait_hidden(desk)
    time.sleep(0.6)
    desk.click(icon.center)
    window = wait_shown(desk)
    require((window.x, window.y) == (10, 10), "after Cancel the window shows at %d,%d" % (
        window.x, window.y))

    # By keys: an arrow moves the choice within the format group, Enter is
    # the dialog's OK.
    press_button(desk, window, "Options")
    dialog = dialog_window(desk)
    pick_format(desk, dialog, 1)
    desk.key("Down")
    desk.key("Return")
    wait_dialog_closed(desk)
    text = double_click_copy(desk, icon)
    require(text == "March 5, 2024", "m/d/yy then Down and Enter copied %r" % text)


def check_right_click_after_double_click(desk, args):
    """A right click just after a double-click opens the menu, and the menu
    stays. The double-click's first click shows the calendar, which takes
    the keyboard focus, and its second hides it; on X11 Qt tells of the
    focus gone only some 100 ms later (waiting for a focus-in that may
    follow), and a menu opened before then was closed by that report, the
    program having no active window left (before: no menu in about one round
    of five here, and now and then on a busy machine)."""
    prog, icon = start_docked(desk, args)
    for round_ in range(10):
        desk.click(icon.center, "double")
        desk.click(icon.center, "right")
        try:
            desk.wait_for_popup(WM_CLASS, timeout=3)
            time.sleep(0.5)  # longer than the focus report's wait
            menus = [w for w in desk.shown_windows(WM_CLASS) if desk.override_redirect(w)]
        except CheckFailed:
            menus = []
        if not menus:
            desk.screenshot("no-menu-%d" % round_)
        require(menus, "round %d: no menu after the right click" % round_)
        desk.key("Escape")
        desk.wait_popup_closed(WM_CLASS)
        time.sleep(0.6)  # past the double-click interval
    require(prog.running(), "the program ended")


def check_exit_menu(desk, args):
    """Exit from the tray menu ends the program with status 0, takes the icon
    away and stores the values (the defaults on a first run, no placement
    while none is chosen); the next run copies in the stored format
    "mmmm d, yyyy"."""
    prog, icon = start_docked(desk, args)
    choose(desk, icon, "exit")
    exits_cleanly(desk, prog)
    values = stored(desk)
    require(values == FIRST_EXIT_VALUES,
            "a first run stored %r" % values)

    prog, icon = start_docked(desk, args, log="tesserin-second")
    text = double_click_copy(desk, icon)
    require(text == "March 5, 2024", "the second run copied %r, not in the stored format" % text)


def check_exit_button(desk, args):
    """Options set in one run, ended by the window's exit button, are stored
    and apply in the next run; SIGTERM stores what changed meanwhile."""
    prog, icon = start_docked(desk, args)
    desk.click(icon.center)
    window = wait_shown(desk)
    press_button(desk, window, "Options")
    dialog = dialog_window(desk)
    pick_format(desk, dialog, 3)
    pick_location(desk, dialog, "TopLeft")
    type_custom(desk, dialog, "d.m.yyyy")
    # Re-shuffle off: a click on the check box.
    desk.click(at(dialog, 10 + 10 + 8, 118 + 22 + 10, DIALOG_WIDTH))
    confirm_dialog(desk, dialog)
    press_button(desk, window, "Exit")
    exits_cleanly(desk, prog)
    values = stored(desk)
    require(values == dict(FIRST_EXIT_VALUES, **named(CustomFormat="d.m.yyyy", Location=1,
                                                      Reshuffle=0, DateFormat=3)),
            "the exit button stored %r" % values)

    prog, icon = start_docked(desk, args, log="tesserin-second")
    text = double_click_copy(desk, icon)
    require(text == "Tuesday, March 5, 2024", "the second run copied %r" % text)
    desk.click(icon.center)
    window = wait_shown(desk)
    require((window.x, window.y) == (10, 10), "the second run shows at %d,%d" % (
        window.x, window.y))

    # The stored custom text is the dialog's: choosing Custom copies with it.
    press_button(desk, window, "Options")
    dialog = dialog_window(desk)
    pick_format(desk, dialog, 6)
    pick_location(desk, dialog, "Center")
    confirm_dialog(desk, dialog)
    text = double_click_copy(desk, icon)
    require(text == "5.3.2024", "the stored custom text copied %r" % text)

    # As a desktop's log-out does: SIGTERM to the program itself.
    prog.signal(signal.SIGTERM)
    try:
        status = prog.wait(10)
    except Exception:
        raise CheckFailed("SIGTERM did not end the program")
    require(status == 0, "SIGTERM ended the program with status %r" % status)
    desk.wait_no_docked_icon(WM_CLASS)
    values = stored(desk)
    require(values == dict(FIRST_EXIT_VALUES, **named(CustomFormat="d.m.yyyy", Location=5,
                                                      Reshuffle=0, DateFormat=6)),
            "SIGTERM stored %r" % values)


def check_midnight(desk, args):
    """At midnight the icon and its tooltip change to the next day within
    one 30-second tick, to exactly the picture the next day starts with."""
    prog, icon = start_docked(desk, args, faketime="2024-03-05 23:59:40")
    before = icon_picture(desk, desk.find_docked_icon(WM_CLASS), "icon-before-midnight")
    desk.hover(icon.center)
    tip_before = desk.wait_for_window(WM_CLASS, "TOOLTIP")
    desk.screenshot("tooltip-before-midnight", crop=tip_before.rect(margin=10))
    desk.move((200, 200))
    desk.wait_until(lambda: not [w for w in desk.shown_windows(WM_CLASS)
                                 if "TOOLTIP" in desk.window_type(w)], 5, "the tooltip to hide")

    started = time.monotonic()
    after = []

    def changed():
        # The first tick also re-shuffles the icon: a picture taken while the
        # tray host docks it anew may be half drawn, so the new picture counts
        # once two captures in a row agree.
        try:
            picture = icon_picture(desk, desk.find_docked_icon(WM_CLASS), "icon-after-midnight")
        except CheckFailed:  # between the re-shuffle's removal and its return
            return False
        settled = bool(after) and picture == after[0]
        after[:] = [picture]
        return settled and picture != before

    desk.wait_until(changed, 50, "the icon to change after midnight", interval=1.0)
    require(time.monotonic() - started < 45, "the icon changed only after %.0fs" % (
        time.monotonic() - started))
    icon = desk.find_docked_icon(WM_CLASS)
    desk.hover(icon.center)
    tip_after = desk.wait_for_window(WM_CLASS, "TOOLTIP")
    desk.screenshot("tooltip-after-midnight", crop=tip_after.rect(margin=10))
    # "Tuesday" becomes "Wednesday": a wider tooltip.
    require(tip_after.width > tip_before.width,
            "the tooltip is %d wide after midnight, %d before" % (tip_after.width,
                                                                  tip_before.width))
    desk.end_program(prog)
    desk.wait_no_docked_icon(WM_CLASS)

    prog, icon = start_docked(desk, args, faketime="2024-03-06 12:00:00", log="tesserin-next-day")
    next_day = icon_picture(desk, desk.find_docked_icon(WM_CLASS), "icon-next-day")
    require(after[0] == next_day, "after midnight the icon is not the 6th's picture")


CHECKS = {name[len("check_"):]: f for name, f in globals().items() if name.startswith("check_")}


def main():
    return run_checks(CHECKS, "program_", __doc__.splitlines()[0])


if __name__ == "__main__":
    sys.exit(main())
