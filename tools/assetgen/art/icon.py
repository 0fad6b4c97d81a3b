"""The desktop icon: the player's ship under full sail on a round-cornered patch of sea.

Written outside gamedata/ (the game never reads it) into packaging/icons/, as the hicolor
theme's sizes and a scalable SVG.
"""
import math
import os

import cairo

import common
from common import BRASS, BRASS_DARK, BRASS_LIGHT, SEA_DEEP, SEA_LIGHT, rgb, rounded
from ships import draw_ship

ICON_ID = "com.quillfox.Saltmere"
SIZES = (16, 24, 32, 48, 64, 128, 256)
UNIT = 256  # the icon is drawn in a 256 x 256 space and scaled


def draw_icon(ctx, size):
    ctx.save()
    ctx.scale(size / UNIT, size / UNIT)
    # the sea, a rounded tile with a brass rim
    rounded(ctx, 8, 8, 240, 240, 44)
    sea = cairo.LinearGradient(0, 8, 0, 248)
    sea.add_color_stop_rgb(0, *SEA_LIGHT)
    sea.add_color_stop_rgb(1, *SEA_DEEP)
    ctx.set_source(sea)
    ctx.fill_preserve()
    rim = cairo.LinearGradient(0, 8, 256, 248)
    rim.add_color_stop_rgb(0, *BRASS_LIGHT)
    rim.add_color_stop_rgb(0.5, *BRASS)
    rim.add_color_stop_rgb(1, *BRASS_DARK)
    ctx.set_source(rim)
    ctx.set_line_width(10)
    ctx.stroke()
    # a few swells
    rgb(ctx, (1, 1, 1), 0.35)
    ctx.set_line_width(5)
    for y in (70, 150, 205):
        ctx.move_to(36, y)
        ctx.curve_to(70, y - 14, 100, y + 14, 134, y)
        ctx.curve_to(168, y - 14, 196, y + 14, 220, y)
    ctx.stroke()
    # the ship, sailing to the north-east
    ctx.translate(128, 132)
    ctx.rotate(math.pi / 4)
    ctx.scale(4.2, 4.2)
    draw_ship(ctx, "goodship", 2)
    ctx.restore()


def out_dir():
    # gamedata/ and packaging/ are siblings in the repository
    return os.path.join(os.path.dirname(common.OUT_DIR), "packaging", "icons", "hicolor")


def generate():
    for size in SIZES:
        s = cairo.ImageSurface(cairo.FORMAT_ARGB32, size, size)
        draw_icon(cairo.Context(s), size)
        path = os.path.join(out_dir(), f"{size}x{size}", "apps", ICON_ID + ".png")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        s.write_to_png(path)
    path = os.path.join(out_dir(), "scalable", "apps", ICON_ID + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    svg = cairo.SVGSurface(path, UNIT, UNIT)
    svg.restrict_to_version(cairo.SVG_VERSION_1_1)
    draw_icon(cairo.Context(svg), UNIT)
    svg.finish()
