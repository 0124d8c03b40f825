#!/usr/bin/env python3
"""Plays pack 0 level after level through the completion dialog until the gift comes.

  gift_loop.py LANTROVE LANTROVE_CONTENT

A fresh data folder whose remote configuration lets pack 0 carry the gift (the shipped default
starts gifts at pack 1): choose English, quit, give the stored extra meter a maximum of 20 points
(so that a gift of 40 to 60 letters pays out 2 or 3 hints), start again, Play, then for levels 0 to 7 spell every word by typing,
wait for the pack completion dialog and press its Next button, which must open the next level. The local ad network never fills, so
no interstitial comes between the levels.
Level 7 fills the gift meter (8 levels): the dialog opens the gift dialog instead of offering the
next level at once. A tap opens the gift; its letters fill the extra meter and pay out hints.
Then `record hints`, `record gift` and `record stat` must tell the same story: one gift received,
the gift meter restarted (0 of 8), every hint granted counted, and eight pack levels completed.
The log must hold no error line. Exit status 0 when all holds.
"""
import json
import os
import sqlite3
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from play_level import Game, check_log, choose_english, fail, items  # noqa: E402

COMPLETE = "Canvas/Dialogs/SimpleCompleteLevel"
GIFT = "Canvas/Dialogs/GettingGift"


def active(game):
    return {item["path"] for item in items(game.tree()) if item.get("active")}


def wait_for(game, path, frames=600, step=30):
    for _ in range(0, frames, step):
        if path in active(game):
            return
        game.frames(step)
    fail(f"{path} did not appear")


def main():
    binary, content = sys.argv[1], sys.argv[2]
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "data")
        os.makedirs(data)
        # No ad fills: whether an interstitial may come between levels depends on the wall-clock
        # time since the last one, so on a slow machine a card could cover the dialog's buttons.
        with open(os.path.join(data, "ads_network.json"), "w") as f:
            json.dump({"default": {"noFill": 1}}, f)
        with open(os.path.join(data, "remote_config.json"), "w") as f:
            json.dump({"economic_start_gift_from_pack_id": 0, "economic_count_levels_for_gift": 8,
                       "economic_max_value_extra": 20}, f)
        log = os.path.join(work, "gift.log")
        game = Game(binary, data, log)
        choose_english(game)
        game.quit()
        with sqlite3.connect(os.path.join(data, "prefs.db")) as db:
            db.execute("insert or replace into prefs(key, value) values('extra', ?)",
                       (json.dumps({"current": 0, "max": 20, "shown": 0, "dialog_shown": 0}),))
        game = Game(binary, data, log)
        game.frames(240)
        game.send("click Canvas/Screens/SelectLevel/Play/Image")
        game.frames(60)
        for level in range(8):
            words = json.loads(subprocess.run([content, "level", "en", "pack", "0", str(level)], check=True,
                                              capture_output=True, text=True).stdout)["words"]
            for word in words:
                game.send(f"text {word.lower()}")
                game.frames(2)
                game.send("key return")
                game.frames(60)
            wait_for(game, COMPLETE)
            gift = game.send("record gift")["value"]
            if level < 7:
                if gift.get("current") != level + 1:
                    fail(f"after level {level} the gift meter is {gift}")
                game.frames(240)  # the dialog's sequence, up to its buttons
                game.send(f"click {COMPLETE}/Content/Buttons/Play/Image")
                game.frames(90)
                packs = game.send("record packs_progress")["value"]
                if packs.get("0") != level + 1 or COMPLETE in active(game):
                    fail(f"Next after level {level} did not open the next level: {packs}")
        # Level 7 filled the meter: the completion dialog opens the gift from its icon.
        wait_for(game, GIFT)
        game.frames(60)
        hints_before = game.send("record hints")["value"]
        game.send(f"click {GIFT}/Content/Gift")
        for _ in range(40):
            game.frames(30)
            if GIFT not in active(game):
                break
        else:
            fail("the gift dialog did not close after paying out")
        game.send(f"screenshot {os.path.join(work, 'after_gift.png')}")
        hints = game.send("record hints")["value"]
        gift = game.send("record gift")["value"]
        stat = game.send("record stat")["value"]
        extra = game.send("record extra")["value"]
        game.quit()
        check_log(log)

        if gift != {"current": 0, "max": 8}:
            fail(f"the gift meter did not restart: {gift}")
        if stat.get("count_received_gifts") != 1:
            fail(f"the gift is not counted once: {stat}")
        granted = hints["simple"] - hints_before["simple"]
        if granted < 0 or stat.get("count_received_hints", 0) != granted or hints["control"] - hints_before["control"] != granted:
            fail(f"hints before {hints_before}, after {hints}, statistics {stat}")
        # Only target words were spelled, so the meter was empty: every point in it now, and every
        # hint it paid out (20 points each), came from the gift's 40 to 60 letters.
        size = granted * 20 + extra["current"]
        if not 40 <= size <= 60 or granted < 2 or extra["max"] != 20:
            fail(f"{granted} hints and a meter at {extra} do not make a gift of 40 to 60 letters")
        levels = stat.get("packs_levels_stat", {})
        if levels.get("count_completed_levels") != 8:
            fail(f"eight pack levels are not counted: {stat}")
    print("gift loop ok")


if __name__ == "__main__":
    main()
