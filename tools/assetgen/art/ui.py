"""Frames, buttons, controls, cursors and the small pieces of the interface."""
import math

import cairo
import numpy as np

from common import (BRASS_DARK, GOLD, INK, PARCHMENT, PARCHMENT_DARK, WOOD, WOOD_DARK, brass_gradient, fill_with,
                    glow, gold_text_gradient, parchment_surface, rgb, rivet, rounded, save,
                    mix, shadow_blob, surface, text, texture_surface, wood_surface)


def nine_cell(name, cell, band, centre, seed, corner="brass"):
    """A 3 x 3 frame of `cell`-pixel cells: a wooden band `band` wide around a tiling centre.
    Textures repeat every `cell` pixels, so the edge and centre cells tile seamlessly."""
    size = 3 * cell
    s, ctx = surface(size, size)
    fill_with(ctx, centre)
    ctx.paint()
    # inner shadow where the centre meets the frame
    for i in range(4):
        ctx.set_source_rgba(0, 0, 0, 0.18 - i * 0.04)
        ctx.rectangle(band + i + 0.5, band + i + 0.5, size - 2 * (band + i) - 1, size - 2 * (band + i) - 1)
        ctx.set_line_width(1)
        ctx.stroke()
    horiz = wood_surface(cell, band, seed)
    for y in (0, size - band):
        fill_with(ctx, horiz, 0, y)
        ctx.rectangle(0, y, size, band)
        ctx.fill()
    for x in (0, size - band):
        # the same wood turned on its side, so the grain runs down the sides
        pat = cairo.SurfacePattern(horiz)
        pat.set_extend(cairo.EXTEND_REPEAT)
        pat.set_matrix(cairo.Matrix(xx=0, xy=1, yx=1, yy=0, x0=0, y0=-x))
        ctx.set_source(pat)
        ctx.rectangle(x, band, band, size - 2 * band)
        ctx.fill()
    # bevel: light outer edge, dark inner edge
    ctx.set_line_width(1)
    ctx.set_source_rgba(1, 0.9, 0.7, 0.45)
    ctx.rectangle(0.5, 0.5, size - 1, size - 1)
    ctx.stroke()
    ctx.set_source_rgba(0, 0, 0, 0.55)
    ctx.rectangle(band - 0.5, band - 0.5, size - 2 * band + 1, size - 2 * band + 1)
    ctx.stroke()
    # corner pieces: a brass plate with a rivet, or a plain knot of the given colour
    for (cx, cy) in ((0, 0), (size - cell, 0), (0, size - cell), (size - cell, size - cell)):
        px = cx if cx == 0 else cx + cell - band
        py = cy if cy == 0 else cy + cell - band
        if corner == "brass":
            ctx.set_source(brass_gradient(px, py, px + band, py + band))
            ctx.rectangle(px, py, band, band)
            ctx.fill()
            rivet(ctx, px + band / 2, py + band / 2, max(2, band / 4))
        else:
            rgb(ctx, corner)
            ctx.arc(px + band / 2, py + band / 2, band / 2.6, 0, 2 * math.pi)
            ctx.fill()
    save(s, "images/%s.png" % name)


def frames():
    # the centre repeats every 20 pixels, so its grain is kept faint to hide the tiling
    parchment = texture_surface(20, 20, PARCHMENT, mix(PARCHMENT, PARCHMENT_DARK, 0.3), 31, scale=5)
    nine_cell("dialog", 20, 13, parchment, 32)
    nine_cell("dialogwood", 20, 9, texture_surface(20, 20, (0.27, 0.15, 0.07), (0.21, 0.11, 0.05),
                                                   33, scale=5), 34)


def dialog_skull():
    s, ctx = surface(40, 40)
    from pirate import skull_and_bones
    skull_and_bones(ctx, 20, 20, 1.0)
    save(s, "images/dialogskull.png")


def three_cell_button(name, cell_w, h, face, rim):
    """A stretchable button: left cap, middle, right cap, each `cell_w` wide."""
    w = 3 * cell_w
    s, ctx = surface(w, h)
    rounded(ctx, 0.5, 0.5, w - 1, h - 1, min(8, h / 3))
    ctx.set_source(rim)
    ctx.fill()
    rounded(ctx, 3, 3, w - 6, h - 6, min(6, h / 3 - 2))
    if isinstance(face, cairo.Surface):
        fill_with(ctx, face)
    else:
        ctx.set_source(face)
    ctx.fill()
    g = cairo.LinearGradient(0, 3, 0, h - 3)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.28)
    g.add_color_stop_rgba(0.5, 1, 1, 1, 0.0)
    g.add_color_stop_rgba(1, 0, 0, 0, 0.3)
    rounded(ctx, 3, 3, w - 6, h - 6, min(6, h / 3 - 2))
    ctx.set_source(g)
    ctx.fill()
    save(s, "images/%s.png" % name)


def buttons():
    black = cairo.LinearGradient(0, 0, 0, 32)
    black.add_color_stop_rgb(0, 0.22, 0.2, 0.2)
    black.add_color_stop_rgb(1, 0.04, 0.03, 0.03)
    three_cell_button("dbuttonblack", 20, 30, black, brass_gradient(0, 0, 0, 30))
    three_cell_button("dbuttonwood", 20, 32, wood_surface(60, 32, 42, light=True),
                      brass_gradient(0, 0, 0, 32))
    three_cell_button("optionsbutton", 20, 34, wood_surface(60, 34, 43),
                      brass_gradient(0, 0, 0, 34))
    # clear glass: the face behind shows through, only a gold rim and a faint sheen
    s, ctx = surface(171, 31)
    rounded(ctx, 1, 1, 169, 29, 8)
    ctx.set_source_rgba(1, 0.9, 0.5, 0.12)
    ctx.fill_preserve()
    ctx.set_source_rgba(*GOLD, 0.85)
    ctx.set_line_width(1.6)
    ctx.stroke()
    g = cairo.LinearGradient(0, 2, 0, 16)
    g.add_color_stop_rgba(0, 1, 1, 1, 0.3)
    g.add_color_stop_rgba(1, 1, 1, 1, 0)
    rounded(ctx, 4, 3, 163, 12, 5)
    ctx.set_source(g)
    ctx.fill()
    save(s, "images/dbuttonclear.png")


def editbox():
    """Left cap, middle and right cap of 32 x 32: a dark slot in a brass rim."""
    s, ctx = surface(96, 32)
    rounded(ctx, 1, 1, 94, 30, 9)
    ctx.set_source(brass_gradient(0, 0, 0, 32))
    ctx.fill()
    rounded(ctx, 4, 4, 88, 24, 6)
    g = cairo.LinearGradient(0, 4, 0, 28)
    g.add_color_stop_rgb(0, 0.05, 0.03, 0.02)
    g.add_color_stop_rgb(1, 0.22, 0.13, 0.07)
    ctx.set_source(g)
    ctx.fill()
    # the middle must tile: copy one clean column of the middle over the whole middle cell
    s.flush()
    arr = np.ndarray((32, s.get_stride() // 4, 4), np.uint8, s.get_data())
    arr[:, 32:64, :] = arr[:, 48:49, :]
    s.mark_dirty()
    save(s, "images/editbox.png")


def slider():
    s, ctx = surface(36, 10)
    rounded(ctx, 0.5, 0.5, 35, 9, 4.5)
    ctx.set_source(brass_gradient(0, 0, 0, 10))
    ctx.fill()
    rounded(ctx, 2.5, 3, 31, 4, 2)
    rgb(ctx, (0.1, 0.05, 0.02))
    ctx.fill()
    s.flush()
    arr = np.ndarray((10, s.get_stride() // 4, 4), np.uint8, s.get_data())
    arr[:, 12:24, :] = arr[:, 18:19, :]
    s.mark_dirty()
    save(s, "images/slidertrack.png")
    s, ctx = surface(16, 24)
    shadow_blob(ctx, 9, 13, 7, 11, 0.4)
    rounded(ctx, 1, 1, 13, 21, 4)
    ctx.set_source(brass_gradient(0, 0, 14, 22))
    ctx.fill_preserve()
    rgb(ctx, BRASS_DARK)
    ctx.set_line_width(1)
    ctx.stroke()
    rgb(ctx, BRASS_DARK)
    for y in (8, 11, 14):
        ctx.move_to(4, y + 0.5)
        ctx.line_to(11, y + 0.5)
    ctx.stroke()
    save(s, "images/sliderthumb.png")


def checkboxes():
    for name, checked in (("unchecked", False), ("checked", True)):
        s, ctx = surface(20, 20)
        rounded(ctx, 0.5, 0.5, 19, 19, 4)
        ctx.set_source(brass_gradient(0, 0, 20, 20))
        ctx.fill()
        rounded(ctx, 3, 3, 14, 14, 2)
        ctx.set_source_rgb(*PARCHMENT)
        ctx.fill()
        if checked:
            ctx.set_source_rgb(0.75, 0.1, 0.08)
            ctx.set_line_width(3)
            ctx.set_line_cap(cairo.LINE_CAP_ROUND)
            ctx.move_to(5, 10)
            ctx.line_to(9, 15)
            ctx.line_to(16, 4)
            ctx.stroke()
        save(s, "images/%s.png" % name)


def goldbar():
    s, ctx = surface(321, 24)
    rounded(ctx, 0.5, 1.5, 320, 21, 6)
    g = cairo.LinearGradient(0, 1, 0, 23)
    g.add_color_stop_rgb(0, 1.0, 0.97, 0.7)
    g.add_color_stop_rgb(0.35, *GOLD)
    g.add_color_stop_rgb(1, 0.6, 0.35, 0.02)
    ctx.set_source(g)
    ctx.fill()
    ctx.set_source_rgba(1, 1, 1, 0.18)
    for x in range(-20, 340, 16):
        ctx.move_to(x, 23)
        ctx.line_to(x + 8, 23)
        ctx.line_to(x + 18, 1)
        ctx.line_to(x + 10, 1)
        ctx.close_path()
    ctx.fill()
    save(s, "images/goldbar.png")


def panel(name, w, h, seed, title=None):
    """A parchment panel in a wooden frame (decorative backgrounds)."""
    s, ctx = surface(w, h)
    rounded(ctx, 0, 0, w, h, 12)
    fill_with(ctx, wood_surface(64, 64, seed))
    ctx.fill()
    rounded(ctx, 10, 10, w - 20, h - 20, 8)
    fill_with(ctx, parchment_surface(64, 64, seed + 1))
    ctx.fill()
    for (x, y) in ((5, 5), (w - 5, 5), (5, h - 5), (w - 5, h - 5)):
        rivet(ctx, x, y, 3)
    if title:
        text(ctx, title, w / 2, 44, 26, color=gold_text_gradient(20, 46))
    return s, ctx


def panels():
    s, ctx = panel("optionback", 380, 280, 51)
    save(s, "images/optionback.png")
    s, ctx = panel("highscorepanel", 368, 300, 53, "HIGH SCORES")
    save(s, "images/highscorepanel.png")


def mermaid(ctx, x, y, flip):
    ctx.save()
    ctx.translate(x, y)
    ctx.scale(-1 if flip else 1, 1)
    # tail
    g = cairo.LinearGradient(0, 0, 30, 30)
    g.add_color_stop_rgb(0, 0.1, 0.65, 0.55)
    g.add_color_stop_rgb(1, 0.05, 0.35, 0.45)
    ctx.set_source(g)
    ctx.move_to(-4, 4)
    ctx.curve_to(4, 22, 22, 30, 40, 24)
    ctx.curve_to(46, 18, 52, 22, 54, 16)
    ctx.curve_to(50, 28, 46, 32, 40, 30)
    ctx.curve_to(20, 36, 0, 26, -8, 8)
    ctx.close_path()
    ctx.fill()
    # body and head
    skin = (0.98, 0.8, 0.62)
    rgb(ctx, skin)
    ctx.move_to(-8, 8)
    ctx.curve_to(-10, -2, -8, -10, -4, -12)
    ctx.line_to(2, -12)
    ctx.curve_to(4, -4, 2, 4, -4, 6)
    ctx.close_path()
    ctx.fill()
    ctx.arc(-1, -18, 6, 0, 2 * math.pi)
    ctx.fill()
    # shells and hair
    rgb(ctx, (0.95, 0.45, 0.5))
    ctx.arc(-6, -6, 2.2, 0, 2 * math.pi)
    ctx.arc(0, -6, 2.2, 0, 2 * math.pi)
    ctx.fill()
    rgb(ctx, (0.85, 0.35, 0.1))
    ctx.move_to(-7, -20)
    ctx.curve_to(-4, -28, 6, -26, 6, -18)
    ctx.curve_to(10, -8, 8, 0, 12, 6)
    ctx.curve_to(4, 2, 4, -10, 2, -16)
    ctx.curve_to(-2, -20, -6, -16, -7, -10)
    ctx.close_path()
    ctx.fill()
    rgb(ctx, INK)
    ctx.arc(-3, -18, 0.9, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def mermaids():
    """Two mermaids facing each other across a scallop shell (options dialog ornament)."""
    s, ctx = surface(200, 64)
    mermaid(ctx, 36, 32, False)
    mermaid(ctx, 164, 32, True)
    ctx.save()
    ctx.translate(100, 44)
    for k in range(7):
        a = math.pi + k / 6 * math.pi
        ctx.move_to(0, 0)
        ctx.arc(0, 0, 16, a - 0.22, a + 0.22)
        ctx.close_path()
        ctx.set_source_rgb(1.0, 0.82 - 0.04 * (k % 2), 0.7)
        ctx.fill_preserve()
        rgb(ctx, (0.7, 0.4, 0.3))
        ctx.set_line_width(0.8)
        ctx.stroke()
    ctx.restore()
    save(s, "images/mermaids.png")


def cursor_surface():
    return surface(48, 48)


def finish_cursor(ctx, path_fn, fill):
    """Outlined cursor shape: white rim, dark line, filled."""
    path_fn(ctx)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_source_rgb(1, 1, 1)
    ctx.set_line_width(4)
    ctx.stroke_preserve()
    rgb(ctx, INK)
    ctx.set_line_width(1.6)
    ctx.stroke_preserve()
    if isinstance(fill, cairo.Pattern):
        ctx.set_source(fill)
    else:
        rgb(ctx, fill)
    ctx.fill()


def cursors():
    # Every cursor has its hot spot at the centre (24, 24) of its 48 x 48 image.
    s, ctx = cursor_surface()

    def arrow(c):
        c.move_to(24, 24)
        c.line_to(24, 43)
        c.line_to(28.5, 38.5)
        c.line_to(32, 46)
        c.line_to(35.5, 44.5)
        c.line_to(32, 37)
        c.line_to(38.5, 37)
        c.close_path()
    finish_cursor(ctx, arrow, brass_gradient(24, 24, 38, 46))
    save(s, "images/cursor1.png")

    def hand(c, grab):
        c.save()
        c.translate(24, 24)
        if not grab:
            # pointing finger, tip at the hot spot
            c.move_to(-2.5, 0)
            c.curve_to(-2.5, -2, 2.5, -2, 2.5, 0)
            c.line_to(2.5, 9)
            c.line_to(12, 11)
            c.curve_to(14, 12, 14, 16, 13, 21)
            c.line_to(10, 24)
            c.line_to(-2, 24)
            c.line_to(-7, 15)
            c.curve_to(-8, 12, -5, 11, -2.5, 14)
            c.close_path()
        else:
            c.move_to(-10, -4)
            for k in range(4):
                x = -10 + k * 5.5
                c.curve_to(x, -8, x + 5, -8, x + 5, -4)
            c.line_to(13, 0)
            c.curve_to(16, 2, 15, 8, 12, 10)
            c.line_to(-8, 10)
            c.curve_to(-12, 8, -12, 0, -10, -4)
            c.close_path()
        c.restore()
    s, ctx = cursor_surface()
    finish_cursor(ctx, lambda c: hand(c, False), (0.99, 0.88, 0.72))
    save(s, "images/pointer2.png")
    s, ctx = cursor_surface()
    finish_cursor(ctx, lambda c: hand(c, True), (0.99, 0.88, 0.72))
    save(s, "images/overhand.png")

    s, ctx = cursor_surface()

    def beam(c):
        c.move_to(19, 12)
        c.line_to(29, 12)
        c.line_to(29, 14)
        c.line_to(25, 14)
        c.line_to(25, 34)
        c.line_to(29, 34)
        c.line_to(29, 36)
        c.line_to(19, 36)
        c.line_to(19, 34)
        c.line_to(23, 34)
        c.line_to(23, 14)
        c.line_to(19, 14)
        c.close_path()
    finish_cursor(ctx, beam, INK)
    save(s, "images/typer.png")

    s, ctx = cursor_surface()
    ctx.save()
    ctx.translate(24, 24)
    ctx.rotate(-math.pi / 4)

    def shovel(c):
        # blade tip at the hot spot, handle up and to the right
        c.move_to(0, 0)
        c.curve_to(-6, -3, -6, -10, -5, -14)
        c.line_to(-1.5, -14)
        c.line_to(-1.5, -30)
        c.line_to(1.5, -30)
        c.line_to(1.5, -14)
        c.line_to(5, -14)
        c.curve_to(6, -10, 6, -3, 0, 0)
        c.close_path()
    finish_cursor(ctx, shovel, (0.7, 0.72, 0.76))
    rgb(ctx, WOOD)
    ctx.rectangle(-1.5, -30, 3, 15)
    ctx.fill()
    rgb(ctx, WOOD_DARK)
    ctx.set_line_width(2.5)
    ctx.move_to(-4, -31)
    ctx.line_to(4, -31)
    ctx.stroke()
    ctx.restore()
    save(s, "images/cursorshovel.png")


def arrows():
    """Move hints: "arrowvert" points north (31 x 41), "arrowdiag" north-east (32 x 32); the
    game rotates them by quarter turns for the other directions."""
    def draw(ctx, length):
        ctx.move_to(0, -length / 2)
        ctx.line_to(12, -length / 2 + 13)
        ctx.line_to(5, -length / 2 + 13)
        ctx.line_to(5, length / 2)
        ctx.line_to(-5, length / 2)
        ctx.line_to(-5, -length / 2 + 13)
        ctx.line_to(-12, -length / 2 + 13)
        ctx.close_path()
        g = cairo.LinearGradient(0, -length / 2, 0, length / 2)
        g.add_color_stop_rgba(0, 1, 0.95, 0.4, 0.95)
        g.add_color_stop_rgba(1, 1, 0.7, 0.1, 0.55)
        ctx.set_source(g)
        ctx.fill_preserve()
        rgb(ctx, INK, 0.8)
        ctx.set_line_width(1.5)
        ctx.stroke()
    s, ctx = surface(31, 41)
    ctx.translate(15.5, 20.5)
    draw(ctx, 36)
    save(s, "images/arrowvert.png")
    s, ctx = surface(32, 32)
    ctx.translate(16, 16)
    ctx.rotate(math.pi / 4)
    draw(ctx, 38)
    save(s, "images/arrowdiag.png")


def smsparkle():
    """14 cels of 20 x 20, a star that flares and fades (drawn additively)."""
    s, ctx = surface(280, 20)
    for c in range(14):
        t = math.sin((c + 0.5) / 14 * math.pi)
        cx, cy = 20 * c + 10, 10
        glow(ctx, cx, cy, 3 + 6 * t, (1, 0.9, 0.5), 0.8 * t)
        ctx.save()
        ctx.translate(cx, cy)
        ctx.rotate(c * 0.12)
        ctx.set_source_rgba(1, 1, 0.85, t)
        for k in range(4):
            ctx.rotate(math.pi / 2)
            ctx.move_to(0, 0)
            ctx.line_to(1.2, -1.2)
            ctx.line_to(0, -9 * t - 1)
            ctx.line_to(-1.2, -1.2)
            ctx.close_path()
        ctx.fill()
        ctx.restore()
    save(s, "images/smsparkle.png")


def next_button():
    s, ctx = surface(104, 34)
    rounded(ctx, 1, 1, 102, 32, 9)
    ctx.set_source(brass_gradient(0, 0, 0, 34))
    ctx.fill()
    rounded(ctx, 4, 4, 96, 26, 7)
    fill_with(ctx, wood_surface(64, 26, 61, light=True), 0, 4)
    ctx.fill()
    text(ctx, "NEXT", 44, 24, 17, color=gold_text_gradient(10, 25))
    ctx.move_to(76, 10)
    ctx.line_to(90, 17)
    ctx.line_to(76, 24)
    ctx.close_path()
    ctx.set_source_rgb(*GOLD)
    ctx.fill_preserve()
    rgb(ctx, INK)
    ctx.set_line_width(1.5)
    ctx.stroke()
    save(s, "images/next.png")


def difflevel():
    """Seen through a 134 x 13 window at (20, 211) of the side panel; rows of 13 pixels:
    0 blank, 1 EASY, 2 MEDIUM, 3 HARD, 4 blank."""
    s, ctx = surface(134, 65)
    rgb(ctx, (0.1, 0.06, 0.03))
    ctx.paint()
    for row, word, colour in ((1, "EASY", (0.5, 0.95, 0.4)), (2, "MEDIUM", GOLD),
                              (3, "HARD", (1, 0.35, 0.25))):
        text(ctx, word, 67, 13 * row + 11, 12, face="DejaVu Sans", color=colour, outline=None)
    save(s, "images/difflevel.png")


def generate():
    frames()
    dialog_skull()
    buttons()
    editbox()
    slider()
    checkboxes()
    goldbar()
    panels()
    mermaids()
    cursors()
    arrows()
    smsparkle()
    next_button()
    difflevel()
