#!/usr/bin/env python3
"""The game played with the keyboard alone, through the automation driver's `key` commands.

  desktop_keyboard.py LANTROVE

1. The language dialog of a first start: Tab and Shift+Tab go through its buttons in order and
   wrap, the arrows move through the two columns of languages, Enter and Space choose, Escape
   closes it.
2. The select-level screen: the keyboard player's ring moves onto the current pack's card;
   Enter opens the game.
3. The game screen keeps its keys for typing: Tab shows the ring, the arrows do not move it,
   typing hides it; Enter on the focused back button returns to the level list.
4. A pointer press hides the ring; the next Tab brings it back where it was.
5. The gift dialog: the ring goes onto the gift (after a pointer press, with the first Tab);
   Space opens it, and the opened gift keeps no ring.
6. --lang de starts in German without asking.
Every run's log must hold no error line. Exit status 0 when all holds.
"""
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import play_level  # noqa: E402
from play_level import check_log, fail  # noqa: E402

LANGUAGE = "Canvas/Dialogs/Language"
BUTTONS = [f"{LANGUAGE}/Container/{code}/Image" for code in ("ru", "en", "fr", "it", "es", "pt", "pl", "de")]
CLOSE = f"{LANGUAGE}/Container/Close/Image"
SELECT = "Canvas/Screens/SelectLevel"
GIFT = "Canvas/Dialogs/GettingGift"
GIFT_BOX = f"{GIFT}/Content/Gift/Image"
# The first button of the select-level screen: the card of the current pack (pack 0).
PLAY = f"{SELECT}/Packs/Content/Scroll/Viewport/Content/Pack0/Item/Image"
GAME = "Canvas/Screens/Game"
GAME_BACK = f"{GAME}/Regions/Top/Back/Image"


class Game(play_level.Game):
    def focus(self):
        return self.send("focus")

    def expect(self, what, scope, focused, ring):
        f = self.focus()
        if f["scope"] != scope or f["focused"] != focused or f["ring"] != ring:
            fail(f"{what}: expected scope {scope}, focus {focused}, ring {ring}; got {json.dumps(f)}")
        return f

    def key(self, name, frames=0):
        self.send(f"key {name}")
        if frames:
            self.frames(frames)


def main():
    binary = sys.argv[1]
    with tempfile.TemporaryDirectory() as work:
        log = os.path.join(work, "keyboard.log")
        game = Game(binary, os.path.join(work, "data"), log)
        game.frames(240)

        # 1. The language dialog.
        f = game.expect("first start", LANGUAGE, None, False)
        if f["items"] != BUTTONS + [CLOSE]:
            fail(f"the language dialog's Tab order is {f['items']}")
        game.key("tab")
        game.expect("the first Tab", LANGUAGE, BUTTONS[0], True)
        game.key("shift+tab")
        game.expect("Shift+Tab wraps to the end", LANGUAGE, CLOSE, True)
        game.key("tab")
        game.expect("Tab wraps to the start", LANGUAGE, BUTTONS[0], True)
        # The languages stand in two columns: ru en / fr it / es pt / pl de.
        for i in (2, 4, 6):
            game.key("down")
            game.expect(f"Down to {i}", LANGUAGE, BUTTONS[i], True)
        game.key("up")
        game.key("up")
        game.expect("Up twice", LANGUAGE, BUTTONS[2], True)
        game.key("right")
        game.expect("Right: the button beside", LANGUAGE, BUTTONS[3], True)
        game.key("right")
        game.expect("no button further right", LANGUAGE, BUTTONS[3], True)
        game.key("up")
        game.expect("Up from Italiano", LANGUAGE, BUTTONS[1], True)
        game.key("enter", 5)
        if game.send("prefs lang").get("value") != "en":
            fail("Enter on English did not choose English")
        game.key("left")
        game.key("down")
        game.key("space", 5)
        if game.send("prefs lang").get("value") != "fr":
            fail("Space on French did not choose French")
        game.key("down")
        game.key("down")
        game.key("escape", 45)
        if game.send("prefs lang").get("value") != "fr":
            fail("Escape changed the language")

        # 2. The select-level screen: a keyboard player's ring lands on the current pack's card.
        game.expect("after the dialog closed by Escape", SELECT, PLAY, True)
        game.key("enter", 60)

        # 3. The game screen: Tab only.
        game.expect("the game screen, before any Tab", GAME, None, False)
        f = game.focus()
        if GAME_BACK not in f["items"] or len(f["items"]) < 3:
            fail(f"the game screen's buttons are {f['items']}")
        game.key("tab")
        game.expect("the first Tab on the game screen", GAME, GAME_BACK, True)
        game.key("tab")
        second = f["items"][1]
        game.expect("the second Tab on the game screen", GAME, second, True)
        game.key("right")
        game.key("down")
        game.expect("the arrows keep their meaning on the game screen", GAME, second, True)
        game.send("text a")
        game.expect("typing hides the ring", GAME, second, False)
        game.key("backspace")
        game.key("shift+tab")
        game.expect("Shift+Tab shows the ring where it was", GAME, second, True)
        game.key("shift+tab")
        game.expect("Shift+Tab", GAME, GAME_BACK, True)
        game.key("enter", 60)
        game.expect("Enter on the back button", SELECT, PLAY, True)

        # 4. A pointer press hides the ring; Tab brings it back.
        game.send("press 20 20")
        game.send("release 20 20")
        game.expect("after a pointer press", SELECT, PLAY, False)
        game.key("tab")
        game.expect("Tab after a pointer press", SELECT, PLAY, True)

        # 5. The gift dialog: the gift is its button.
        game.send("press 20 20")
        game.send("release 20 20")
        game.send("open gift")
        game.frames(60)
        game.expect("the gift dialog after a pointer press", GIFT, GIFT_BOX, False)
        game.key("tab")
        game.expect("Tab in the gift dialog", GIFT, GIFT_BOX, True)
        game.key("space", 10)
        if game.send("record stat").get("value", {}).get("count_received_gifts") != 1:
            fail("Space on the gift did not open it")
        game.expect("the opened gift", GIFT, None, False)
        game.frames(600)
        game.quit()
        check_log(log)

        # 6. --lang: no question, the language as given.
        log = os.path.join(work, "lang.log")
        game = Game(binary, os.path.join(work, "lang"), log, ["--lang", "de"])
        game.frames(240)
        game.expect("started with --lang de", SELECT, None, False)
        if game.send("prefs lang").get("value") != "de":
            fail("--lang de did not store German")
        game.quit()
        check_log(log)
    print("desktop keyboard ok")


if __name__ == "__main__":
    main()
