"""Full-screen pictures and their baked labels: title, side panel backdrop, title screen,
Treasure Island, the voyage map, and the menu button faces."""
import math
import os

import cairo
import numpy as np

from common import (BRASS_DARK, GOLD, INK, PARCHMENT_DARK, SAND, SEA_DEEP, SEA_LIGHT, WOOD,
                    WOOD_DARK, WOOD_LIGHT, brass_gradient, fill_with, glow, gold_text_gradient,
                    parchment_surface, periodic_noise, rgb, rivet, rounded, save, shadow_blob,
                    surface, text, wood_surface)
import common

MENU_BUTTONS = ((20, 150), (20, 244), (20, 422))  # undo, options, new game
MENU_LABELS = ("UNDO", "OPTIONS", "NEW GAME")
BUTTON_W, BUTTON_H = 134, 38


def sky_and_sea(ctx, w, h, horizon, seed):
    g = cairo.LinearGradient(0, 0, 0, horizon)
    g.add_color_stop_rgb(0, 0.35, 0.62, 0.92)
    g.add_color_stop_rgb(1, 0.85, 0.93, 1.0)
    ctx.set_source(g)
    ctx.rectangle(0, 0, w, horizon)
    ctx.fill()
    glow(ctx, w * 0.82, horizon * 0.3, horizon * 0.5, (1, 0.95, 0.6), 0.8)
    ctx.set_source_rgb(1, 0.97, 0.75)
    ctx.arc(w * 0.82, horizon * 0.3, horizon * 0.09, 0, 2 * math.pi)
    ctx.fill()
    rng = np.random.RandomState(seed)
    for _ in range(5):
        cx, cy = rng.rand() * w, horizon * (0.15 + rng.rand() * 0.5)
        for k in range(5):
            ctx.set_source_rgba(1, 1, 1, 0.85)
            ctx.arc(cx + k * 14 - 28, cy - 6 * math.sin(k / 4 * math.pi), 12 + 5 * math.sin(k / 4 * math.pi),
                    0, 2 * math.pi)
            ctx.fill()
    g = cairo.LinearGradient(0, horizon, 0, h)
    g.add_color_stop_rgb(0, *SEA_LIGHT)
    g.add_color_stop_rgb(1, *SEA_DEEP)
    ctx.set_source(g)
    ctx.rectangle(0, horizon, w, h - horizon)
    ctx.fill()
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for _ in range(int(w * (h - horizon) / 900)):
        x = rng.rand() * w
        t = rng.rand()
        y = horizon + 4 + t * t * (h - horizon)
        s = 2 + 10 * t
        ctx.set_source_rgba(1, 1, 1, 0.25 + 0.3 * rng.rand())
        ctx.set_line_width(0.8 + 1.2 * t)
        ctx.move_to(x - s, y)
        ctx.curve_to(x - s / 2, y - s / 4, x + s / 2, y - s / 4, x + s, y)
        ctx.stroke()


def distant_island(ctx, x, y, w):
    ctx.set_source_rgb(0.3, 0.55, 0.35)
    ctx.move_to(x, y)
    ctx.curve_to(x + w * 0.2, y - w * 0.25, x + w * 0.5, y - w * 0.35, x + w * 0.7, y - w * 0.2)
    ctx.curve_to(x + w * 0.85, y - w * 0.15, x + w * 0.95, y - w * 0.05, x + w, y)
    ctx.close_path()
    ctx.fill()
    ctx.set_source_rgb(*SAND)
    ctx.rectangle(x + w * 0.05, y - 2, w * 0.9, 3)
    ctx.fill()


def big_ship(ctx, x, y, scale):
    """A galleon seen from the side, for the title pictures."""
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(scale, scale)
    shadow_blob(ctx, 0, 6, 80, 8, 0.3)
    # hull
    g = cairo.LinearGradient(0, -20, 0, 10)
    g.add_color_stop_rgb(0, *WOOD_LIGHT)
    g.add_color_stop_rgb(1, *WOOD_DARK)
    ctx.set_source(g)
    ctx.move_to(-80, -22)
    ctx.line_to(70, -18)
    ctx.curve_to(78, -18, 84, -24, 90, -30)
    ctx.curve_to(84, -6, 60, 8, 40, 8)
    ctx.line_to(-60, 8)
    ctx.curve_to(-75, 6, -80, -10, -80, -22)
    ctx.close_path()
    ctx.fill_preserve()
    rgb(ctx, INK)
    ctx.set_line_width(2)
    ctx.stroke()
    rgb(ctx, GOLD)
    ctx.set_line_width(2.5)
    ctx.move_to(-78, -14)
    ctx.line_to(76, -12)
    ctx.stroke()
    rgb(ctx, INK)
    for k in range(7):
        ctx.arc(-55 + k * 18, -5, 2.6, 0, 2 * math.pi)
        ctx.fill()
    # masts, sails, flags
    rgb(ctx, WOOD_DARK)
    ctx.set_line_width(3.5)
    for mx, top in ((-40, -120), (10, -145), (55, -105)):
        ctx.move_to(mx, -20)
        ctx.line_to(mx, top)
    ctx.move_to(78, -24)
    ctx.line_to(118, -50)
    ctx.stroke()
    for mx, top in ((-40, -120), (10, -145), (55, -105)):
        for k, (sw, sh) in enumerate(((30, 34), (24, 28))):
            y0 = top + 14 + k * 40 + (mx == 10) * 4
            g = cairo.LinearGradient(mx - sw, 0, mx + sw, 0)
            g.add_color_stop_rgb(0, 0.82, 0.8, 0.74)
            g.add_color_stop_rgb(0.5, 1, 1, 0.97)
            g.add_color_stop_rgb(1, 0.85, 0.83, 0.77)
            ctx.set_source(g)
            ctx.move_to(mx - sw, y0)
            ctx.line_to(mx + sw, y0)
            ctx.curve_to(mx + sw + 6, y0 + sh / 2, mx + sw + 6, y0 + sh / 2, mx + sw, y0 + sh)
            ctx.line_to(mx - sw, y0 + sh)
            ctx.curve_to(mx - sw + 6, y0 + sh / 2, mx - sw + 6, y0 + sh / 2, mx - sw, y0)
            ctx.close_path()
            ctx.fill_preserve()
            rgb(ctx, INK, 0.6)
            ctx.set_line_width(1)
            ctx.stroke()
        ctx.set_source_rgb(0.2, 0.45, 0.9)
        ctx.move_to(mx, top)
        ctx.line_to(mx + 18, top + 5)
        ctx.line_to(mx, top + 10)
        ctx.close_path()
        ctx.fill()
    ctx.restore()


def title():
    s, ctx = surface(640, 480)
    sky_and_sea(ctx, 640, 480, 250, 71)
    distant_island(ctx, 40, 252, 170)
    distant_island(ctx, 470, 252, 120)
    big_ship(ctx, 330, 330, 1.05)
    # logo along the top, where the sparkles play
    text(ctx, "SALTMERE", 320, 108, 84, outline_w=8, color=gold_text_gradient(40, 110))
    text(ctx, "~ a pirate puzzle of the open sea ~", 320, 140, 18, face="EB Garamond", color=(1, 1, 0.9),
         outline_w=3)
    # the version plaque (text centred on x 537, baseline 221)
    rounded(ctx, 480, 204, 114, 24, 6)
    ctx.set_source_rgba(0.1, 0.06, 0.03, 0.75)
    ctx.fill()
    # the loading board: room for the play link (y 375..399) and the bar slot at (153, 407)
    rounded(ctx, 126, 360, 378, 88, 12)
    fill_with(ctx, wood_surface(128, 88, 72))
    ctx.fill_preserve()
    rgb(ctx, INK)
    ctx.set_line_width(2)
    ctx.stroke()
    for (x, y) in ((134, 368), (496, 368), (134, 440), (496, 440)):
        rivet(ctx, x, y, 3)
    rounded(ctx, 149, 403, 329, 32, 7)
    ctx.set_source(brass_gradient(0, 403, 0, 435))
    ctx.fill()
    rounded(ctx, 152, 406, 323, 26, 5)
    ctx.set_source_rgb(0.08, 0.04, 0.02)
    ctx.fill()
    # the maker's corner (logo at (518, 362), address at (518, 459))
    rounded(ctx, 512, 356, 122, 120, 10)
    ctx.set_source_rgba(0.98, 0.94, 0.8, 0.85)
    ctx.fill()
    save(s, "images/title.png")


def anchor():
    s, ctx = surface(100, 120)
    ctx.translate(50, 0)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for width, colour in ((13, INK), (8, None)):
        ctx.set_line_width(width)
        if colour:
            rgb(ctx, colour)
        else:
            ctx.set_source(brass_gradient(-40, 0, 40, 120))
        ctx.arc(0, 14, 9, 0, 2 * math.pi)
        ctx.stroke()
        ctx.move_to(0, 23)
        ctx.line_to(0, 105)
        ctx.move_to(-22, 38)
        ctx.line_to(22, 38)
        ctx.stroke()
        ctx.arc(0, 60, 42, math.radians(35), math.radians(145))
        ctx.stroke()
    for sgn in (-1, 1):
        ctx.move_to(sgn * 34, 82)
        ctx.line_to(sgn * 46, 74)
        ctx.line_to(sgn * 42, 92)
        ctx.close_path()
        ctx.set_source(brass_gradient(-40, 70, 40, 95))
        ctx.fill_preserve()
        rgb(ctx, INK)
        ctx.set_line_width(2)
        ctx.stroke()
    save(s, "images/anchor.png")


def fox(ctx, cx, cy, k):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(k, k)
    orange = (0.92, 0.45, 0.12)
    rgb(ctx, orange)
    ctx.move_to(-24, -20)
    ctx.line_to(-14, -4)
    ctx.line_to(14, -4)
    ctx.line_to(24, -20)
    ctx.line_to(20, 6)
    ctx.line_to(0, 24)
    ctx.line_to(-20, 6)
    ctx.close_path()
    ctx.fill()
    rgb(ctx, (1, 0.97, 0.9))
    ctx.move_to(-16, 8)
    ctx.line_to(0, 24)
    ctx.line_to(16, 8)
    ctx.line_to(0, 14)
    ctx.close_path()
    ctx.fill()
    rgb(ctx, INK)
    ctx.arc(-8, 2, 2.2, 0, 2 * math.pi)
    ctx.arc(8, 2, 2.2, 0, 2 * math.pi)
    ctx.arc(0, 22, 2.6, 0, 2 * math.pi)
    ctx.fill()
    # the quill behind the ear
    ctx.set_source_rgb(0.2, 0.35, 0.7)
    ctx.move_to(18, -10)
    ctx.curve_to(30, -30, 40, -34, 46, -40)
    ctx.curve_to(42, -28, 34, -16, 18, -8)
    ctx.close_path()
    ctx.fill()
    ctx.restore()


def maker():
    s, ctx = surface(110, 90)
    fox(ctx, 48, 36, 1.1)
    text(ctx, "QUILLFOX", 55, 84, 17, face="DejaVu Sans", color=(0.92, 0.45, 0.12), outline=INK,
         outline_w=2)
    save(s, "images/quillfoxlogo.png")
    s, ctx = surface(110, 16)
    text(ctx, "Quillfox Games", 55, 12, 11, face="DejaVu Sans", bold=False, color=INK, outline=None)
    save(s, "images/quillfoxurl.png")


def plate(ctx, x, y, w, h, seed, lit=False, pushed=False):
    """A brass-rimmed wooden button plate."""
    rounded(ctx, x, y, w, h, 8)
    ctx.set_source(brass_gradient(x, y + (h if pushed else 0), x, y + (0 if pushed else h)))
    ctx.fill()
    rounded(ctx, x + 3, y + 3, w - 6, h - 6, 6)
    fill_with(ctx, wood_surface(64, 32, seed, light=not pushed), x, y)
    ctx.fill()
    g = cairo.LinearGradient(0, y, 0, y + h)
    if pushed:
        g.add_color_stop_rgba(0, 0, 0, 0, 0.45)
        g.add_color_stop_rgba(1, 0, 0, 0, 0.1)
    else:
        g.add_color_stop_rgba(0, 1, 1, 1, 0.25)
        g.add_color_stop_rgba(0.5, 1, 1, 1, 0)
        g.add_color_stop_rgba(1, 0, 0, 0, 0.25)
    rounded(ctx, x + 3, y + 3, w - 6, h - 6, 6)
    ctx.set_source(g)
    ctx.fill()
    if lit:
        rounded(ctx, x + 1.5, y + 1.5, w - 3, h - 3, 7)
        ctx.set_source_rgba(1, 0.9, 0.4, 0.9)
        ctx.set_line_width(2)
        ctx.stroke()


def label(ctx, s, cx, baseline, lit):
    if lit:
        glow(ctx, cx, baseline - 7, 40, (1, 0.85, 0.3), 0.35)
        text(ctx, s, cx, baseline, 17, color=gold_text_gradient(baseline - 14, baseline), outline_w=3)
    else:
        text(ctx, s, cx, baseline, 17, color=(0.93, 0.82, 0.6), outline_w=3)


def menu_texts():
    """Three rows of 134 x 38: UNDO, OPTIONS, NEW GAME. "unlitbuttontext" and "litbuttontext"
    are the labels alone (transparent elsewhere), drawn over the backdrop's plate;
    "buttonpushed" is the whole pressed plate with its label."""
    for name, lit in (("unlitbuttontext", False), ("litbuttontext", True)):
        s, ctx = surface(BUTTON_W, 3 * BUTTON_H)
        for k, word in enumerate(MENU_LABELS):
            label(ctx, word, BUTTON_W / 2, BUTTON_H * k + 25, lit)
        save(s, "images/%s.png" % name)
    s, ctx = surface(BUTTON_W, 3 * BUTTON_H)
    for k, word in enumerate(MENU_LABELS):
        plate(ctx, 0, BUTTON_H * k, BUTTON_W, BUTTON_H, 81 + k, pushed=True)
        label(ctx, word, BUTTON_W / 2 + 1, BUTTON_H * k + 26, True)
    save(s, "images/buttonpushed.png")
    for name, lit in (("quittowindowsunlit", False), ("quittowindowslit", True)):
        s, ctx = surface(BUTTON_W, BUTTON_H)
        plate(ctx, 0, 0, BUTTON_W, BUTTON_H, 85, lit=lit)
        label(ctx, "QUIT", BUTTON_W / 2, 25, lit)
        save(s, "images/%s.png" % name)


def backdrop():
    """The whole screen's frame. x 0..172: the side panel; x 173..639: a rope-and-wood frame
    round a transparent window where the sea (or a map) shows through."""
    s, ctx = surface(640, 480)
    fill_with(ctx, wood_surface(128, 128, 91))
    ctx.paint()
    # window over the board (cells span x 173..635, y 12..474 on screen)
    rounded(ctx, 175, 7, 462, 470, 10)
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.fill()
    ctx.set_operator(cairo.OPERATOR_OVER)
    # the window's rim: brass moulding with a shadow falling inward
    rounded(ctx, 174.5, 6.5, 463, 471, 10)
    ctx.set_source(brass_gradient(0, 0, 0, 480))
    ctx.set_line_width(3)
    ctx.stroke()
    # the panel's own edge
    ctx.set_source_rgba(0, 0, 0, 0.5)
    ctx.rectangle(170, 0, 3, 480)
    ctx.fill()
    for y in range(30, 480, 60):
        rivet(ctx, 167, y, 2.5)
    # name board
    text(ctx, "SALTMERE", 86, 33, 24, color=gold_text_gradient(14, 34), outline_w=4)
    # score plaque: "SCORE" above the number (centred on x 85, baseline 97)
    rounded(ctx, 16, 44, 140, 62, 9)
    ctx.set_source(brass_gradient(0, 44, 0, 106))
    ctx.fill()
    rounded(ctx, 20, 48, 132, 54, 7)
    ctx.set_source_rgb(0.12, 0.07, 0.03)
    ctx.fill()
    text(ctx, "SCORE", 86, 63, 11, face="DejaVu Sans", color=PARCHMENT_DARK, outline=None)
    # lives tray
    rounded(ctx, 16, 110, 140, 34, 8)
    ctx.set_source_rgba(0, 0, 0, 0.35)
    ctx.fill()
    # menu button plates (normal faces: the backdrop's plate with the unlit label over it)
    for k, (x, y) in enumerate(MENU_BUTTONS):
        plate(ctx, x, y, BUTTON_W, BUTTON_H, 81 + k)
    # difficulty label and window at (20, 211, 134, 13)
    text(ctx, "DIFFICULTY", 87, 205, 11, face="DejaVu Sans", color=PARCHMENT_DARK, outline=None)
    rounded(ctx, 16, 207, 142, 21, 5)
    ctx.set_source(brass_gradient(0, 207, 0, 228))
    ctx.fill()
    ctx.set_source_rgb(0.1, 0.06, 0.03)
    ctx.rectangle(20, 211, 134, 13)
    ctx.fill()
    # backing for the skull (drawn at (0, 290)) and the level on its bandana
    glow(ctx, 89, 370, 70, (0.05, 0.02, 0.0), 0.6)
    save(s, "images/backdrop.png")


def wheel(ctx, cx, cy, r, word, lit):
    ctx.save()
    ctx.translate(cx, cy)
    if lit:
        glow(ctx, 0, 0, r + 12, (1, 0.85, 0.3), 0.9)
    wood_c = (0.85, 0.6, 0.25) if lit else WOOD
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for k in range(8):
        a = k / 8 * 2 * math.pi
        rgb(ctx, INK)
        ctx.set_line_width(8)
        ctx.move_to(0, 0)
        ctx.line_to((r + 8) * math.cos(a), (r + 8) * math.sin(a))
        ctx.stroke()
        rgb(ctx, wood_c)
        ctx.set_line_width(5)
        ctx.move_to(0, 0)
        ctx.line_to((r + 7) * math.cos(a), (r + 7) * math.sin(a))
        ctx.stroke()
    for lw, c in ((12, INK), (9, wood_c)):
        rgb(ctx, c)
        ctx.set_line_width(lw)
        ctx.arc(0, 0, r - 10, 0, 2 * math.pi)
        ctx.stroke()
    ctx.arc(0, 0, 23, 0, 2 * math.pi)
    ctx.set_source(brass_gradient(-23, -23, 23, 23) if lit else cairo.SolidPattern(*BRASS_DARK))
    ctx.fill_preserve()
    rgb(ctx, INK)
    ctx.set_line_width(2)
    ctx.stroke()
    ctx.restore()
    text(ctx, word, cx, cy + 4, 11 if len(word) > 4 else 12, face="DejaVu Sans",
         color=(1, 1, 0.85) if lit else (0.8, 0.72, 0.55), outline_w=2.5)


WHEELS = ((55, 118, "EASY"), (173, 119, "MEDIUM"), (292, 118, "HARD"))


def title_screen_base(ctx):
    sky_and_sea(ctx, 467, 480, 190, 101)
    distant_island(ctx, 330, 192, 110)
    # banner for the greeting and the hint lines (centred on x 298)
    g = cairo.LinearGradient(0, 0, 0, 130)
    g.add_color_stop_rgba(0, 0.05, 0.08, 0.2, 0.85)
    g.add_color_stop_rgba(1, 0.05, 0.08, 0.2, 0.0)
    ctx.set_source(g)
    ctx.rectangle(0, 0, 467, 130)
    ctx.fill()
    text(ctx, "Choose your difficulty", 233, 240, 16, face="EB Garamond", color=(1, 0.95, 0.75))
    for (x, w, word) in WHEELS:
        wheel(ctx, x + w / 2, 249 + 57, 44, word, False)


def big_button(ctx, x, y, word, lit, seed):
    plate(ctx, x + 3, y + 4, 176, 47, seed, lit=lit)
    if lit:
        glow(ctx, x + 91, y + 27, 70, (1, 0.85, 0.3), 0.3)
        text(ctx, word, x + 91, y + 36, 24, color=gold_text_gradient(y + 14, y + 36), outline_w=4)
    else:
        text(ctx, word, x + 91, y + 36, 24, color=(0.93, 0.82, 0.6), outline_w=4)


def introscreen():
    s, ctx = surface(467, 480)
    title_screen_base(ctx)
    big_button(ctx, 46, 371, "TUTORIAL", False, 111)
    big_button(ctx, 238, 371, "NEW GAME", False, 112)
    # the same frame as the board's, from the backdrop's part beside the panel
    ctx.set_source_surface(cairo.ImageSurface.create_from_png(
        os.path.join(common.OUT_DIR, "images", "backdrop.png")), -173, 0)
    ctx.paint()
    save(s, "images/introscreen.png")
    # the lit wheels, cut at x 0, 118 and 237 (widths 118, 119, 118)
    s, ctx = surface(355, 115)
    for (x, w, word) in WHEELS:
        wheel(ctx, x - 55 + w / 2, 57, 44, word, True)
    save(s, "images/introwheels.png")
    # TUTORIAL over NEW GAME, lit
    s, ctx = surface(182, 110)
    big_button(ctx, 0, 0, "TUTORIAL", True, 111)
    big_button(ctx, 0, 55, "NEW GAME", True, 112)
    save(s, "images/introbuttons.png")


def palm(ctx, x, y, k):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(k, k)
    shadow_blob(ctx, 10, 4, 26, 8, 0.3)
    rgb(ctx, WOOD)
    ctx.set_line_width(6)
    ctx.move_to(0, 0)
    ctx.curve_to(2, -20, -6, -40, 4, -60)
    ctx.stroke()
    for a in (-2.6, -2.0, -1.3, -0.6, 0.0, 0.6):
        ctx.set_source_rgb(0.18, 0.58, 0.2)
        ctx.move_to(4, -60)
        ctx.curve_to(4 + 20 * math.cos(a - 0.3), -60 + 20 * math.sin(a - 0.3),
                     4 + 34 * math.cos(a), -60 + 34 * math.sin(a) + 10, 4 + 40 * math.cos(a), -56 + 40 * math.sin(a) + 12)
        ctx.curve_to(4 + 26 * math.cos(a + 0.2), -60 + 26 * math.sin(a + 0.2),
                     4 + 10 * math.cos(a + 0.3), -60, 4, -60)
        ctx.fill()
    ctx.restore()


def bonusback():
    """Treasure Island, drawn in board coordinates: the 9 x 9 digging spots have their top-left
    corners at (42(c + 1), 42(r + 1)), 42 apart; the texts go above and below the island."""
    s, ctx = surface(467, 480)
    sky_and_sea(ctx, 467, 480, 0, 121)
    g = cairo.RadialGradient(231, 231, 120, 231, 231, 250)
    g.add_color_stop_rgb(0, *SAND)
    g.add_color_stop_rgb(0.85, 0.85, 0.72, 0.45)
    g.add_color_stop_rgba(1, 0.85, 0.72, 0.45, 0)
    rgb(ctx, (0.6, 0.88, 0.88), 0.9)
    rounded(ctx, 14, 14, 434, 434, 90)
    ctx.fill()
    ctx.set_source(g)
    rounded(ctx, 22, 22, 418, 418, 84)
    ctx.fill()
    sand = periodic_noise(467, 480, 122, scale=6)
    for c in range(9):
        for r in range(9):
            x, y = 42 * (c + 1) + 20, 42 * (r + 1) + 20
            ctx.set_source_rgba(0.55, 0.4, 0.2, 0.12 + 0.06 * sand[y, x])
            ctx.arc(x, y, 15, 0, 2 * math.pi)
            ctx.fill()
    for (x, y, k) in ((16, 70, 0.75), (446, 64, 0.8), (20, 462, 0.7), (440, 458, 0.75)):
        palm(ctx, x, y, k)
    save(s, "images/bonusback.png")


def grave():
    s, ctx = surface(50, 50)
    shadow_blob(ctx, 27, 42, 18, 6, 0.4)
    rgb(ctx, (0.45, 0.32, 0.18))
    ctx.save()
    ctx.translate(25, 40)
    ctx.scale(17, 6)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill()
    ctx.move_to(13, 40)
    ctx.line_to(13, 16)
    ctx.curve_to(13, 4, 37, 4, 37, 16)
    ctx.line_to(37, 40)
    ctx.close_path()
    g = cairo.LinearGradient(13, 0, 37, 0)
    g.add_color_stop_rgb(0, 0.75, 0.75, 0.78)
    g.add_color_stop_rgb(1, 0.45, 0.45, 0.5)
    ctx.set_source(g)
    ctx.fill_preserve()
    rgb(ctx, INK)
    ctx.set_line_width(1.5)
    ctx.stroke()
    text(ctx, "RIP", 25, 27, 9, face="DejaVu Sans", color=(0.25, 0.25, 0.3), outline=None)
    save(s, "images/grave.png")


def bonusx():
    """A dug spot: a hole centred where the spot's number is written."""
    s, ctx = surface(50, 50)
    ctx.save()
    ctx.translate(26, 28)
    ctx.scale(19, 15)
    g = cairo.RadialGradient(0, 0.2, 0, 0, 0, 1)
    g.add_color_stop_rgb(0, 0.35, 0.24, 0.12)
    g.add_color_stop_rgb(0.8, 0.55, 0.4, 0.22)
    g.add_color_stop_rgba(1, 0.7, 0.55, 0.3, 0)
    ctx.set_source(g)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()
    save(s, "images/bonusx.png")


def chest(ctx, y, open_):
    ctx.save()
    ctx.translate(0, y)
    shadow_blob(ctx, 16, 26, 14, 4, 0.4)
    if open_:
        glow(ctx, 15, 13, 14, (1, 0.9, 0.3), 0.9)
        rgb(ctx, WOOD_DARK)
        ctx.rectangle(3, 2, 24, 9)
        ctx.fill()
        rgb(ctx, GOLD)
        for (x, yy) in ((9, 12), (15, 11), (21, 12), (12, 10), (18, 10)):
            ctx.arc(x, yy, 3, 0, 2 * math.pi)
            ctx.fill()
    rounded(ctx, 3, 12, 24, 14, 2)
    fill_with(ctx, wood_surface(32, 32, 131))
    ctx.fill_preserve()
    rgb(ctx, INK)
    ctx.set_line_width(1.2)
    ctx.stroke()
    if not open_:
        ctx.move_to(3, 13)
        ctx.curve_to(3, 3, 27, 3, 27, 13)
        ctx.close_path()
        fill_with(ctx, wood_surface(32, 32, 132, light=True))
        ctx.fill_preserve()
        rgb(ctx, INK)
        ctx.stroke()
    ctx.set_source(brass_gradient(0, 0, 30, 30))
    for x in (6, 22):
        ctx.rectangle(x, 5 if not open_ else 12, 3, 21 if not open_ else 14)
    ctx.fill()
    ctx.rectangle(13, 12, 5, 6)
    ctx.fill()
    ctx.restore()


def bonuschest():
    """Upper 30 x 30 cell: the open chest; lower: the closed one."""
    s, ctx = surface(30, 60)
    chest(ctx, 0, True)
    chest(ctx, 30, False)
    save(s, "images/bonuschest.png")


ROUTE = ((254, 87), (266, 102), (280, 115), (293, 129), (304, 147), (316, 164), (324, 181), (327, 196),
         (296, 218), (277, 220), (257, 218), (237, 211), (217, 202), (200, 198), (182, 195), (165, 192),
         (150, 191), (122, 207), (126, 222), (132, 237), (138, 251), (146, 266), (182, 296), (197, 300),
         (212, 305), (228, 309), (240, 315), (285, 314), (301, 312), (319, 312), (339, 314), (352, 317),
         (373, 335), (363, 344), (363, 359))
X_MARKS = ((222, 59), (309, 202), (108, 172), (141, 275), (246, 303), (362, 302), (352, 363))


def map_island(ctx, x, y, rx, ry, seed):
    rng = np.random.RandomState(seed)
    pts = []
    for k in range(14):
        a = k / 14 * 2 * math.pi
        f = 0.75 + 0.35 * rng.rand()
        pts.append((x + rx * f * math.cos(a), y + ry * f * math.sin(a)))
    n = len(pts)
    mids = [((pts[i][0] + pts[(i + 1) % n][0]) / 2, (pts[i][1] + pts[(i + 1) % n][1]) / 2)
            for i in range(n)]
    for width, colour in ((6, (0.55, 0.7, 0.7)), (0, (0.78, 0.68, 0.42))):
        # a smooth closed outline: through the midpoints, bent by the points between them
        ctx.move_to(*mids[-1])
        for i in range(n):
            (mx0, my0), (px, py), (mx1, my1) = mids[i - 1], pts[i], mids[i]
            ctx.curve_to(mx0 + 2 * (px - mx0) / 3, my0 + 2 * (py - my0) / 3,
                         mx1 + 2 * (px - mx1) / 3, my1 + 2 * (py - my1) / 3, mx1, my1)
        ctx.close_path()
        rgb(ctx, colour)
        if width:
            ctx.set_line_width(width)
            ctx.stroke()
        else:
            ctx.fill_preserve()
            rgb(ctx, (0.4, 0.28, 0.12))
            ctx.set_line_width(1.5)
            ctx.stroke()
    ctx.set_source_rgba(0.3, 0.45, 0.2, 0.6)
    ctx.arc(x, y, min(rx, ry) * 0.35, 0, 2 * math.pi)
    ctx.fill()


def piratemap():
    """The voyage map: dots and X marks are drawn over it by the game, with their top-left
    corners at the route positions."""
    s, ctx = surface(467, 480)
    fill_with(ctx, parchment_surface(128, 128, 141))
    ctx.paint()
    g = cairo.RadialGradient(233, 240, 150, 233, 240, 330)
    g.add_color_stop_rgba(0, 0, 0, 0, 0)
    g.add_color_stop_rgba(1, 0.35, 0.2, 0.05, 0.55)
    ctx.set_source(g)
    ctx.paint()
    for i, (x, y, rx, ry) in enumerate(((200, 60, 40, 22), (330, 235, 30, 20), (90, 160, 28, 36),
                                        (150, 300, 30, 18), (260, 345, 34, 16), (395, 300, 22, 28),
                                        (395, 400, 40, 26), (70, 400, 45, 30), (400, 90, 30, 30))):
        map_island(ctx, x, y, rx, ry, 150 + i)
    # faint pencilled course between the marks
    ctx.set_source_rgba(0.4, 0.25, 0.1, 0.35)
    ctx.set_line_width(1)
    ctx.set_dash([3, 4])
    ctx.move_to(ROUTE[0][0] + 4, ROUTE[0][1] + 4)
    for (x, y) in ROUTE[1:]:
        ctx.line_to(x + 4, y + 4)
    ctx.stroke()
    ctx.set_dash([])
    # compass rose
    ctx.save()
    ctx.translate(70, 80)
    for k in range(8):
        ctx.rotate(math.pi / 4)
        ctx.move_to(0, 0)
        ctx.line_to(5, -5)
        ctx.line_to(0, -(34 if k % 2 else 22))
        ctx.line_to(-5, -5)
        ctx.close_path()
        rgb(ctx, (0.55, 0.15, 0.1) if k % 2 else (0.35, 0.25, 0.12))
        ctx.fill()
    ctx.restore()
    text(ctx, "N", 70, 38, 14, face="EB Garamond", color=INK, outline=None)
    text(ctx, "The Voyage", 300, 460, 22, face="EB Garamond", color=(0.35, 0.2, 0.08), outline=None)
    save(s, "images/piratemap.png")
    s, ctx = surface(8, 8)
    ctx.set_source_rgb(0.7, 0.08, 0.06)
    ctx.arc(4, 4, 3.2, 0, 2 * math.pi)
    ctx.fill()
    save(s, "images/mapdot.png")
    s, ctx = surface(20, 20)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for lw, c in ((6, (1, 0.95, 0.8)), (3.5, (0.75, 0.05, 0.05))):
        ctx.set_line_width(lw)
        rgb(ctx, c)
        ctx.move_to(4, 4)
        ctx.line_to(16, 16)
        ctx.move_to(16, 4)
        ctx.line_to(4, 16)
        ctx.stroke()
    save(s, "images/mapx.png")
    for name, lit in (("mapbuttonunlit", False), ("mapbuttonlit", True)):
        s, ctx = surface(180, 40)
        plate(ctx, 0, 0, 180, 40, 161, lit=lit)
        label(ctx, "SET SAIL!", 90, 27, lit)
        save(s, "images/%s.png" % name)


def gameover():
    s, ctx = surface(320, 110)
    rounded(ctx, 10, 14, 300, 82, 16)
    ctx.set_source_rgba(0.08, 0.04, 0.02, 0.7)
    ctx.fill()
    from pirate import skull_and_bones
    skull_and_bones(ctx, 36, 55, 0.95)
    skull_and_bones(ctx, 284, 55, 0.95)
    text(ctx, "GAME OVER", 160, 66, 27, color=gold_text_gradient(45, 67), outline_w=5)
    save(s, "images/gameover.png")


def internethighscore():
    """The submit-score dialog's whole face (440 x 385): name field slot at (34, 152, 347, 24),
    button plates at (30, 302) and (212, 302), 170 x 31."""
    s, ctx = surface(440, 385)
    rounded(ctx, 0, 0, 440, 385, 16)
    fill_with(ctx, wood_surface(128, 128, 171))
    ctx.fill()
    rounded(ctx, 14, 14, 412, 357, 10)
    fill_with(ctx, parchment_surface(128, 128, 172))
    ctx.fill()
    for (x, y) in ((8, 8), (432, 8), (8, 377), (432, 377)):
        rivet(ctx, x, y, 4)
    text(ctx, "SHARE YOUR SCORE", 220, 62, 28, color=gold_text_gradient(38, 64), outline_w=4)
    text(ctx, "Enter your name for the score page:", 220, 128, 15, face="EB Garamond", color=INK,
         outline=None)
    rounded(ctx, 28, 146, 359, 36, 8)
    ctx.set_source(brass_gradient(0, 146, 0, 182))
    ctx.fill()
    rounded(ctx, 31, 149, 353, 30, 6)
    ctx.set_source_rgb(0.12, 0.07, 0.03)
    ctx.fill()
    for k, line in enumerate(("A page with your score and voyage is made",
                              "for you to share with other captains.")):
        text(ctx, line, 220, 220 + 20 * k, 14, face="EB Garamond", color=(0.35, 0.2, 0.08), outline=None)
    for x in (30, 212):
        rounded(ctx, x, 302, 170, 31, 8)
        fill_with(ctx, wood_surface(64, 32, 173))
        ctx.fill_preserve()
        rgb(ctx, INK)
        ctx.set_line_width(1.5)
        ctx.stroke()
    save(s, "images/internethighscore.png")


def generate():
    title()
    anchor()
    maker()
    menu_texts()
    backdrop()
    introscreen()
    bonusback()
    grave()
    bonusx()
    bonuschest()
    piratemap()
    gameover()
    internethighscore()
