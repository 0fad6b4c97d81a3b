"""Ship sheets: 16 headings across, 8 bobbing frames down, 50 x 50 cells."""
import math

import cairo

from common import (BRASS, INK, WOOD, WOOD_DARK, WOOD_LIGHT, rgb, save, shadow_blob,
                    surface)

CELL = 50
HEADINGS = 16
BOBS = 8

# sail colour, sail shade, hull colour, flag colour for each ship kind
KINDS = {
    "goodship": ((0.98, 0.97, 0.92), (0.78, 0.76, 0.70), (0.55, 0.33, 0.15), (0.2, 0.45, 0.9)),
    "pirate": ((0.30, 0.29, 0.30), (0.15, 0.15, 0.16), (0.36, 0.22, 0.12), (0.05, 0.05, 0.05)),
    "redpirate": ((0.86, 0.14, 0.12), (0.55, 0.06, 0.06), (0.36, 0.20, 0.12), (0.05, 0.05, 0.05)),
    "bluepirate": ((0.20, 0.42, 0.90), (0.10, 0.22, 0.55), (0.30, 0.20, 0.14), (0.05, 0.05, 0.05)),
}


def hull_path(ctx, length, beam):
    half = length / 2
    ctx.move_to(0, -half)
    ctx.curve_to(beam * 0.55, -half * 0.55, beam / 2, half * 0.35, beam * 0.38, half)
    ctx.line_to(-beam * 0.38, half)
    ctx.curve_to(-beam / 2, half * 0.35, -beam * 0.55, -half * 0.55, 0, -half)
    ctx.close_path()


def sail(ctx, y, span, depth, colour, shade):
    """A square sail on its yard, seen from above, billowing forward."""
    ctx.move_to(-span / 2, y)
    ctx.curve_to(-span / 4, y - depth, span / 4, y - depth, span / 2, y)
    ctx.curve_to(span / 4, y - depth * 0.35, -span / 4, y - depth * 0.35, -span / 2, y)
    ctx.close_path()
    g = cairo.LinearGradient(0, y - depth, 0, y)
    g.add_color_stop_rgb(0, *colour)
    g.add_color_stop_rgb(1, *shade)
    ctx.set_source(g)
    ctx.fill_preserve()
    rgb(ctx, INK, 0.7)
    ctx.set_line_width(0.8)
    ctx.stroke()
    rgb(ctx, WOOD_DARK)
    ctx.set_line_width(1.2)
    ctx.move_to(-span / 2 - 1, y)
    ctx.line_to(span / 2 + 1, y)
    ctx.stroke()


def skull_mark(ctx, x, y, r):
    rgb(ctx, (0.95, 0.95, 0.9))
    ctx.arc(x, y, r, 0, 2 * math.pi)
    ctx.fill()
    rgb(ctx, (0.05, 0.05, 0.05))
    ctx.arc(x - r * 0.38, y - r * 0.1, r * 0.28, 0, 2 * math.pi)
    ctx.arc(x + r * 0.38, y - r * 0.1, r * 0.28, 0, 2 * math.pi)
    ctx.fill()


def draw_ship(ctx, kind, bob):
    sail_c, sail_s, hull_c, flag_c = KINDS[kind]
    roll = math.sin(bob / BOBS * 2 * math.pi)
    length, beam = 38, 15
    # shadow on the water, and foam at the bow
    shadow_blob(ctx, 2.5, 3.5, beam * 0.75, length * 0.55, 0.35)
    ctx.save()
    # bobbing: a slight yaw and swell so the eight rows read as the ship riding the waves
    ctx.rotate(0.05 * roll)
    ctx.scale(1 + 0.03 * roll, 1 + 0.02 * math.cos(bob / BOBS * 2 * math.pi))
    rgb(ctx, (1, 1, 1), 0.55 + 0.25 * roll)
    ctx.set_line_width(1.6)
    ctx.move_to(-6, -length / 2 + 8)
    ctx.curve_to(-3, -length / 2 - 1, 3, -length / 2 - 1, 6, -length / 2 + 8)
    ctx.stroke()
    hull_path(ctx, length, beam)
    g = cairo.LinearGradient(-beam / 2, 0, beam / 2, 0)
    g.add_color_stop_rgb(0, *[c * 0.7 for c in hull_c])
    g.add_color_stop_rgb(0.5 + 0.15 * roll, *[min(1, c * 1.35) for c in hull_c])
    g.add_color_stop_rgb(1, *[c * 0.6 for c in hull_c])
    ctx.set_source(g)
    ctx.fill_preserve()
    rgb(ctx, INK)
    ctx.set_line_width(1.1)
    ctx.stroke()
    # deck planks
    ctx.save()
    ctx.scale(0.78, 0.86)
    hull_path(ctx, length, beam)
    ctx.restore()
    rgb(ctx, WOOD_LIGHT if kind == "goodship" else WOOD)
    ctx.fill()
    rgb(ctx, WOOD_DARK, 0.5)
    ctx.set_line_width(0.5)
    for x in (-2.5, 0, 2.5):
        ctx.move_to(x, -length * 0.32)
        ctx.line_to(x, length * 0.38)
    ctx.stroke()
    # bowsprit
    rgb(ctx, WOOD_DARK)
    ctx.set_line_width(1.3)
    ctx.move_to(0, -length / 2)
    ctx.line_to(0, -length / 2 - 4)
    ctx.stroke()
    # sails: foresail, mainsail, with a little sway
    sway = 0.6 * roll
    sail(ctx, -5 + sway, 25, 10, sail_c, sail_s)
    sail(ctx, 8 + sway, 30, 12, sail_c, sail_s)
    if kind != "goodship":
        skull_mark(ctx, 0, 1.2 + sway, 3.2)
    # stern cabin and flag
    rgb(ctx, BRASS if kind == "goodship" else WOOD_DARK)
    ctx.rectangle(-4, length / 2 - 6, 8, 4)
    ctx.fill()
    rgb(ctx, flag_c)
    ctx.move_to(0, length / 2 - 4)
    ctx.line_to(5 + roll, length / 2 + 1)
    ctx.line_to(0, length / 2 + 2)
    ctx.close_path()
    ctx.fill()
    ctx.restore()


def draw_monster(ctx, bob):
    """A green sea serpent: head toward the heading, coils behind it rising and sinking."""
    phase = bob / BOBS * 2 * math.pi
    shadow_blob(ctx, 2, 3, 13, 20, 0.3)
    body = (0.22, 0.62, 0.30)
    belly = (0.62, 0.86, 0.38)
    for i, (y, r) in enumerate(((15, 4.5), (7, 5.5))):
        lift = 0.5 + 0.5 * math.sin(phase + i * 1.8)
        x = 5 * math.sin(phase * 0.5 + i * 2.2) * 0.6
        rgb(ctx, (1, 1, 1), 0.5 * (1 - lift))
        ctx.set_line_width(1.3)
        ctx.arc(x, y, r + 2.5, 0, 2 * math.pi)
        ctx.stroke()
        g = cairo.RadialGradient(x - 1, y - 1, 0, x, y, r + lift)
        g.add_color_stop_rgb(0, *belly)
        g.add_color_stop_rgb(1, *body)
        ctx.set_source(g)
        ctx.arc(x, y, r + lift, 0, 2 * math.pi)
        ctx.fill_preserve()
        rgb(ctx, (0.05, 0.25, 0.1))
        ctx.set_line_width(0.9)
        ctx.stroke()
        rgb(ctx, (0.9, 0.5, 0.2))
        ctx.move_to(x - 1.5, y - r)
        ctx.line_to(x, y - r - 3)
        ctx.line_to(x + 1.5, y - r)
        ctx.fill()
    # neck and head
    sway = 1.5 * math.sin(phase)
    rgb(ctx, body)
    ctx.set_line_width(7)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.move_to(0, 2)
    ctx.curve_to(sway, -3, -sway, -8, 0, -10)
    ctx.stroke()
    g = cairo.RadialGradient(-1, -14, 0, 0, -13, 9)
    g.add_color_stop_rgb(0, *belly)
    g.add_color_stop_rgb(1, *body)
    ctx.set_source(g)
    ctx.save()
    ctx.translate(0, -13)
    ctx.scale(7, 9)
    ctx.arc(0, 0, 1, 0, 2 * math.pi)
    ctx.restore()
    ctx.fill_preserve()
    rgb(ctx, (0.05, 0.25, 0.1))
    ctx.set_line_width(1)
    ctx.stroke()
    # frill, eyes, nostrils
    rgb(ctx, (0.95, 0.55, 0.15))
    for s in (-1, 1):
        ctx.move_to(s * 5, -10)
        ctx.line_to(s * 11, -7 + sway * s)
        ctx.line_to(s * 6, -6)
        ctx.close_path()
        ctx.fill()
    for s in (-1, 1):
        rgb(ctx, (1, 0.95, 0.3))
        ctx.arc(s * 3.3, -14, 2, 0, 2 * math.pi)
        ctx.fill()
        rgb(ctx, (0, 0, 0))
        ctx.arc(s * 3.3, -14.5, 0.9, 0, 2 * math.pi)
        ctx.fill()
        ctx.arc(s * 1.5, -20.5, 0.6, 0, 2 * math.pi)
        ctx.fill()


def ship_sheet(kind):
    s, ctx = surface(CELL * HEADINGS, CELL * BOBS)
    for b in range(BOBS):
        for h in range(HEADINGS):
            ctx.save()
            ctx.translate(h * CELL + 25, b * CELL + 25)
            ctx.rectangle(-25, -25, CELL, CELL)
            ctx.clip()
            ctx.rotate(h * math.pi / 8)
            if kind == "monster":
                draw_monster(ctx, b)
            else:
                draw_ship(ctx, kind, b)
            ctx.restore()
    save(s, "images/%s.png" % kind)


def whirl_ship_strip(frames=32):
    """The player's ship spinning down into a whirlpool: frame 0 whole, the last gone."""
    s, ctx = surface(CELL * frames, CELL)
    for f in range(frames):
        t = f / (frames - 1)
        ctx.save()
        ctx.translate(f * CELL + 25, 25)
        ctx.rectangle(-25, -25, CELL, CELL)
        ctx.clip()
        ctx.rotate(t * 3 * math.pi)
        scale = max(0.02, 1 - t)
        ctx.scale(scale, scale)
        ctx.push_group()
        draw_ship(ctx, "goodship", 0)
        ctx.pop_group_to_source()
        ctx.paint_with_alpha(max(0.0, 1 - t * t))
        ctx.restore()
    save(s, "images/goodshipwhirl.png")


def extra_life_icon():
    s, ctx = surface(26, 24)
    ctx.translate(13, 12)
    ctx.rotate(math.pi / 2)
    ctx.scale(0.62, 0.62)
    draw_ship(ctx, "goodship", 2)
    save(s, "images/extralife.png")


def bonus_ship():
    """The extra-life banner's ship: large, seen from above, on a bright glow."""
    s, ctx = surface(120, 120)
    from common import glow
    glow(ctx, 60, 60, 58, (1, 0.9, 0.4), 0.55)
    ctx.translate(60, 60)
    ctx.rotate(math.pi / 4)
    ctx.scale(2.3, 2.3)
    draw_ship(ctx, "goodship", 2)
    save(s, "images/bonusship.png")


def generate():
    for kind in ("goodship", "pirate", "redpirate", "bluepirate", "monster"):
        ship_sheet(kind)
    whirl_ship_strip()
    extra_life_icon()
    bonus_ship()
