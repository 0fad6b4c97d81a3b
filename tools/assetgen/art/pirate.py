"""The talking pirate head, the side panel's skull and the skull-and-crossbones emblem."""
import math

import cairo

from common import GOLD, INK, glow, rgb, rounded, save, shadow_blob, surface

SKIN = (0.96, 0.76, 0.58)
SKIN_SHADE = (0.82, 0.56, 0.40)
BEARD = (0.36, 0.18, 0.08)
HAT = (0.14, 0.10, 0.12)
BONE = (0.96, 0.93, 0.82)
BONE_SHADE = (0.74, 0.68, 0.55)

# Where the head's parts sit (head image coordinates); the mouth images are drawn with their
# top-left corner at MOUTH_AT, the closed eye with its top-left corner at EYE_AT.
MOUTH_AT = (72, 141)
MOUTH_W = 56
EYE_AT = (63, 95)


def skull_and_bones(ctx, cx, cy, scale):
    ctx.save()
    ctx.translate(cx, cy)
    ctx.scale(scale, scale)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    for a in (1, -1):
        rgb(ctx, INK)
        ctx.set_line_width(6)
        ctx.move_to(-15 * a, -13)
        ctx.line_to(15 * a, 15)
        ctx.stroke()
        rgb(ctx, BONE)
        ctx.set_line_width(3.6)
        ctx.move_to(-15 * a, -13)
        ctx.line_to(15 * a, 15)
        ctx.stroke()
        for (x, y) in ((-15 * a, -13), (15 * a, 15)):
            ctx.arc(x - 1.5, y, 2.4, 0, 2 * math.pi)
            ctx.arc(x + 1.5, y, 2.4, 0, 2 * math.pi)
            ctx.fill()
    g = cairo.RadialGradient(-3, -6, 1, 0, -2, 13)
    g.add_color_stop_rgb(0, 1, 1, 0.95)
    g.add_color_stop_rgb(1, *BONE_SHADE)
    ctx.set_source(g)
    ctx.arc(0, -3, 11, 0, 2 * math.pi)
    ctx.fill()
    rounded(ctx, -6, 3, 12, 9, 3)
    ctx.fill()
    rgb(ctx, INK)
    ctx.arc(-4.5, -3, 3.2, 0, 2 * math.pi)
    ctx.arc(4.5, -3, 3.2, 0, 2 * math.pi)
    ctx.fill()
    ctx.move_to(0, 1)
    ctx.line_to(-1.5, 4)
    ctx.line_to(1.5, 4)
    ctx.fill()
    ctx.set_line_width(1)
    for x in (-3, 0, 3):
        ctx.move_to(x, 7)
        ctx.line_to(x, 11)
    ctx.stroke()
    ctx.restore()


def head_shape(ctx):
    ctx.move_to(50, 100)
    ctx.curve_to(48, 60, 152, 60, 150, 100)
    ctx.curve_to(150, 150, 130, 180, 100, 182)
    ctx.curve_to(70, 180, 50, 150, 50, 100)
    ctx.close_path()


def piratehead():
    s, ctx = surface(200, 200)
    shadow_blob(ctx, 104, 110, 62, 80, 0.35)
    # ears and earring
    for x in (48, 152):
        rgb(ctx, SKIN_SHADE)
        ctx.arc(x, 112, 9, 0, 2 * math.pi)
        ctx.fill()
    rgb(ctx, GOLD)
    ctx.set_line_width(2.5)
    ctx.arc(47, 126, 5, 0, 2 * math.pi)
    ctx.stroke()
    head_shape(ctx)
    g = cairo.RadialGradient(88, 100, 10, 100, 115, 75)
    g.add_color_stop_rgb(0, *SKIN)
    g.add_color_stop_rgb(1, *SKIN_SHADE)
    ctx.set_source(g)
    ctx.fill()
    # beard round the jaw, leaving the mouth area clear
    rgb(ctx, BEARD)
    ctx.move_to(52, 122)
    ctx.curve_to(58, 170, 80, 196, 100, 197)
    ctx.curve_to(120, 196, 142, 170, 148, 122)
    ctx.curve_to(140, 140, 128, 138, 118, 136)
    ctx.curve_to(110, 132, 90, 132, 82, 136)
    ctx.curve_to(72, 138, 60, 140, 52, 122)
    ctx.close_path()
    ctx.fill()
    # moustache
    ctx.move_to(100, 134)
    ctx.curve_to(90, 126, 74, 128, 66, 140)
    ctx.curve_to(78, 136, 90, 140, 100, 138)
    ctx.curve_to(110, 140, 122, 136, 134, 140)
    ctx.curve_to(126, 128, 110, 126, 100, 134)
    ctx.fill()
    # closed mouth: a smile line (covered by the mouth images while talking)
    rgb(ctx, (0.45, 0.12, 0.08))
    ctx.set_line_width(2.5)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(84, 144)
    ctx.curve_to(92, 150, 108, 150, 116, 144)
    ctx.stroke()
    # nose
    g = cairo.RadialGradient(98, 118, 1, 100, 122, 12)
    g.add_color_stop_rgb(0, 1, 0.8, 0.66)
    g.add_color_stop_rgb(1, 0.86, 0.5, 0.38)
    ctx.set_source(g)
    ctx.arc(100, 122, 10, 0, 2 * math.pi)
    ctx.fill()
    # open eye (left), with brow
    rgb(ctx, (1, 1, 1))
    ctx.save()
    ctx.translate(76, 104)
    ctx.scale(11, 9)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill()
    rgb(ctx, (0.25, 0.45, 0.7))
    ctx.arc(78, 105, 5.5, 0, 2 * math.pi)
    ctx.fill()
    rgb(ctx, INK)
    ctx.arc(78, 105, 2.8, 0, 2 * math.pi)
    ctx.fill()
    rgb(ctx, (1, 1, 1))
    ctx.arc(80, 103, 1.5, 0, 2 * math.pi)
    ctx.fill()
    rgb(ctx, BEARD)
    ctx.set_line_width(4)
    ctx.move_to(63, 92)
    ctx.curve_to(70, 86, 82, 86, 90, 91)
    ctx.stroke()
    # eye patch (right) and its strap
    rgb(ctx, INK)
    ctx.set_line_width(3)
    ctx.move_to(52, 86)
    ctx.line_to(148, 112)
    ctx.stroke()
    ctx.save()
    ctx.translate(123, 105)
    ctx.scale(13, 11)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill()
    # tricorn hat with the emblem
    g = cairo.LinearGradient(0, 20, 0, 90)
    g.add_color_stop_rgb(0, 0.28, 0.2, 0.24)
    g.add_color_stop_rgb(1, *HAT)
    ctx.set_source(g)
    ctx.move_to(20, 78)
    ctx.curve_to(40, 60, 50, 22, 100, 18)
    ctx.curve_to(150, 22, 160, 60, 180, 78)
    ctx.curve_to(150, 70, 130, 84, 100, 84)
    ctx.curve_to(70, 84, 50, 70, 20, 78)
    ctx.close_path()
    ctx.fill_preserve()
    rgb(ctx, GOLD)
    ctx.set_line_width(3)
    ctx.stroke()
    skull_and_bones(ctx, 100, 50, 0.9)
    save(s, "images/piratehead.png")


def pirateeye():
    """The left eye closed: lid and lashes over the open eye (drawn at EYE_AT)."""
    s, ctx = surface(28, 20)
    ctx.translate(-EYE_AT[0], -EYE_AT[1])
    g = cairo.LinearGradient(0, 95, 0, 115)
    g.add_color_stop_rgb(0, *SKIN)
    g.add_color_stop_rgb(1, *SKIN_SHADE)
    ctx.set_source(g)
    ctx.save()
    ctx.translate(76, 104)
    ctx.scale(12.5, 10)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill()
    rgb(ctx, INK)
    ctx.set_line_width(2)
    ctx.move_to(65, 104)
    ctx.curve_to(70, 110, 82, 110, 87, 104)
    ctx.stroke()
    save(s, "images/pirateeye.png")


def mouths():
    """Four mouth openings, each MOUTH_W wide and as tall as the jaw opens: dark mouth, teeth,
    tongue, and the beard of the lowered jaw at the bottom."""
    for k, opening in enumerate((8, 13, 18, 24)):
        h = opening + 14
        s, ctx = surface(MOUTH_W, h)
        cx = MOUTH_W / 2
        # the beard and moustache around the opening, so the jaw reads as lowered
        rgb(ctx, BEARD)
        rounded(ctx, 0, 0, MOUTH_W, h, 10)
        ctx.fill()
        ctx.save()
        ctx.translate(cx, 3 + opening / 2)
        ctx.scale(16 + k * 1.5, opening / 2)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.set_source_rgb(0.28, 0.03, 0.04)
        ctx.fill_preserve()
        ctx.save()
        ctx.clip()
        rgb(ctx, (1, 1, 0.94))
        ctx.rectangle(cx - 10, 0, 20, 4 + opening * 0.12)
        ctx.fill()
        ctx.set_source_rgb(0.85, 0.35, 0.38)
        ctx.arc(cx, 3 + opening + 2, opening * 0.55, 0, 2 * math.pi)
        ctx.fill()
        ctx.restore()
        rgb(ctx, (0.45, 0.12, 0.08))
        ctx.set_line_width(1.5)
        ctx.save()
        ctx.translate(cx, 3 + opening / 2)
        ctx.scale(16 + k * 1.5, opening / 2)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        ctx.stroke()
        save(s, "images/piratemouth%d.png" % (k + 2))


# The side panel's skull: both layers 173 x 140, drawn at (0, 290); its eye sockets are centred
# on (69, 82) and (109, 82) of the layers, where the pupils (drawn at pupil x + 38, pupil y + 310)
# move. The level number is written on its bandana (baseline 344 on screen = 54 here).
SOCKETS = ((69, 82), (109, 82))


def skull_path(ctx):
    ctx.move_to(89, 14)
    ctx.curve_to(132, 14, 146, 50, 142, 84)
    ctx.curve_to(140, 98, 130, 104, 124, 108)
    ctx.line_to(122, 128)
    ctx.curve_to(110, 136, 68, 136, 56, 128)
    ctx.line_to(54, 108)
    ctx.curve_to(48, 104, 38, 98, 36, 84)
    ctx.curve_to(32, 50, 46, 14, 89, 14)
    ctx.close_path()


def socket_path(ctx):
    for (x, y) in SOCKETS:
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(13, 12)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()


def skull_layers():
    # bottom: the skull and its dark, glowing sockets
    s, ctx = surface(173, 140)
    shadow_blob(ctx, 92, 78, 60, 64, 0.5)
    skull_path(ctx)
    ctx.set_source_rgb(*BONE_SHADE)
    ctx.fill()
    socket_path(ctx)
    ctx.set_source_rgb(0.08, 0.02, 0.02)
    ctx.fill()
    for (x, y) in SOCKETS:
        glow(ctx, x, y, 12, (0.6, 0.1, 0.05), 0.6)
    save(s, "images/skullbottomlayer.png")
    # top: the bone with the sockets cut out, the bandana, nose and teeth
    s, ctx = surface(173, 140)
    skull_path(ctx)
    g = cairo.RadialGradient(78, 50, 8, 89, 74, 70)
    g.add_color_stop_rgb(0, 1, 1, 0.95)
    g.add_color_stop_rgb(1, *BONE_SHADE)
    ctx.set_source(g)
    ctx.fill_preserve()
    rgb(ctx, INK)
    ctx.set_line_width(2)
    ctx.stroke()
    # bandana across the forehead, room for the level number
    ctx.move_to(36, 44)
    ctx.curve_to(60, 30, 118, 30, 142, 44)
    ctx.line_to(143, 64)
    ctx.curve_to(118, 56, 60, 56, 35, 64)
    ctx.close_path()
    ctx.set_source_rgb(0.7, 0.08, 0.08)
    ctx.fill_preserve()
    rgb(ctx, INK)
    ctx.set_line_width(1.5)
    ctx.stroke()
    ctx.set_source_rgba(1, 1, 1, 0.8)
    for x in range(44, 140, 14):
        ctx.arc(x, 50 - 6 * math.sin((x - 36) / 106 * math.pi) + 4, 1.6, 0, 2 * math.pi)
        ctx.fill()
    ctx.set_source_rgb(0.7, 0.08, 0.08)
    ctx.move_to(140, 52)
    ctx.line_to(160, 44)
    ctx.line_to(156, 60)
    ctx.close_path()
    ctx.fill()
    # nose and teeth
    rgb(ctx, (0.15, 0.05, 0.03))
    ctx.move_to(89, 92)
    ctx.line_to(83, 104)
    ctx.line_to(95, 104)
    ctx.close_path()
    ctx.fill()
    ctx.set_line_width(1.5)
    for x in range(66, 116, 8):
        ctx.move_to(x, 114)
        ctx.line_to(x, 128)
    ctx.move_to(60, 114)
    ctx.line_to(118, 114)
    ctx.stroke()
    # cut the sockets out, with a dark rim
    socket_path(ctx)
    rgb(ctx, INK)
    ctx.set_line_width(3)
    ctx.stroke_preserve()
    ctx.set_operator(cairo.OPERATOR_CLEAR)
    ctx.fill()
    save(s, "images/skulltoplayer.png")
    # the two pupils, 40 pixels apart, like the sockets
    s, ctx = surface(49, 9)
    for x in (4.5, 44.5):
        glow(ctx, x, 4.5, 4.5, (1, 0.6, 0.1), 1.0)
        ctx.set_source_rgb(1, 0.95, 0.5)
        ctx.arc(x, 4.5, 2.2, 0, 2 * math.pi)
        ctx.fill()
    save(s, "images/pupil.png")


def generate():
    piratehead()
    pirateeye()
    mouths()
    skull_layers()
