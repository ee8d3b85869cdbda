#!/usr/bin/python3
"""Draws every picture of the resource disk and the pictures built into the
program, as small SVG documents, and renders them to PNG with rsvg-convert.

    tools/make_pictures.py                 write all PNGs under res/
    tools/make_pictures.py --check         verify the committed PNGs
    tools/make_pictures.py --sheet FILE    compose all PNGs on the UI's dark
                                           backgrounds into one review picture

All drawings are our own.  Icons are drawn on a 24-unit grid with 2-unit
round strokes so that they look alike at every size; glyphs are white so that
the screens can recolour them, accents appear only where a colour means
something (online, record, OK, the media pictures).
"""

import argparse
import base64
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RES = os.path.join(ROOT, "res")

WHITE = "#FFFFFF"
GREEN = "#22E05A"       # close to the UI's success green 0x07E0, a little softer
RED = "#F23A32"
BLUE = "#3398F8"        # the UI's blue 0x34DF
AMBER = "#FFB020"


def rgb565(value):
    """The 24-bit colour LVGL expands a 16-bit RGB565 colour to."""
    r = (value >> 11) & 31
    g = (value >> 5) & 63
    b = value & 31
    return "#%02X%02X%02X" % ((r * 527 + 23) >> 6, (g * 259 + 33) >> 6, (b * 527 + 23) >> 6)


# --------------------------------------------------------------------------
# SVG helpers

def svg_doc(width, height, body, viewbox=None, defs=""):
    vb = viewbox or "0 0 %g %g" % (width, height)
    return ('<svg xmlns="http://www.w3.org/2000/svg" '
            'xmlns:xlink="http://www.w3.org/1999/xlink" '
            'width="%d" height="%d" viewBox="%s">'
            '<defs>%s</defs>%s</svg>' % (width, height, vb, defs, body))


def line_icon(body, color=WHITE, width=2.0, fill_body=""):
    """A line icon on the 24-unit grid: `body` is stroked, `fill_body` is
    drawn first without a stroke."""
    return ('%s<g fill="none" stroke="%s" stroke-width="%g" '
            'stroke-linecap="round" stroke-linejoin="round">%s</g>'
            % (fill_body, color, width, body))


def icon(size, body, defs=""):
    return svg_doc(size, size, body, "0 0 24 24", defs)


def path(d, extra=""):
    return '<path d="%s" %s/>' % (d, extra)


def circle(cx, cy, r, extra=""):
    return '<circle cx="%g" cy="%g" r="%g" %s/>' % (cx, cy, r, extra)


def fmt_points(points):
    return " ".join("%.2f,%.2f" % p for p in points)


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


# --------------------------------------------------------------------------
# A small geometric stroke alphabet for the wordmark and the splash.  Each
# letter is drawn in a box of height 1 (y down) and its own width; strokes
# are centred on the lines.

LETTERS = {
    "K": (0.66, ["M0,0 V1", "M0.66,0 L0.08,0.56", "M0.27,0.38 L0.68,1"]),
    "E": (0.56, ["M0.56,0 H0 V1 H0.56", "M0,0.5 H0.48"]),
    "L": (0.54, ["M0,0 V1 H0.54"]),
    "V": (0.74, ["M0,0 L0.37,1 L0.74,0"]),
    "O": (0.86, ["M0.43,0 A0.43,0.5 0 1 1 0.43,1 A0.43,0.5 0 1 1 0.43,0 Z"]),
    "R": (0.62, ["M0,1 V0 H0.36 A0.25,0.25 0 0 1 0.36,0.5 H0",
                 "M0.33,0.5 L0.62,1"]),
    "A": (0.74, ["M0,1 L0.37,0 L0.74,1", "M0.14,0.64 H0.60"]),
    "D": (0.70, ["M0,0 H0.22 A0.48,0.5 0 0 1 0.22,1 H0 Z"]),
    "I": (0.0, ["M0,0 V1"]),
    "G": (0.84, ["M0.76,0.18 A0.42,0.5 0 1 0 0.84,0.56 V0.5 H0.46"]),
    "T": (0.64, ["M0,0 H0.64", "M0.32,0 V1"]),
    "M": (0.84, ["M0,1 V0 L0.42,0.68 L0.84,0 V1"]),
    "X": (0.66, ["M0,0 L0.66,1", "M0.66,0 L0,1"]),
    " ": (0.3, []),
}

# Pairs that look too far apart with plain advances.
KERNING = {("L", "V"): -0.12, ("L", "T"): -0.1}


def place_path(d, ox, oy, scale):
    """Moves and scales a letter's path (absolute M, L, H, V, A and Z only),
    so that the stroke width stays the one of the group."""
    tokens = d.replace(",", " ").replace("M", " M ").replace("L", " L ").replace(
        "H", " H ").replace("V", " V ").replace("A", " A ").replace("Z", " Z ").split()
    out = []
    i = 0
    while i < len(tokens):
        cmd = tokens[i]
        i += 1
        if cmd in "ML":
            x, y = float(tokens[i]), float(tokens[i + 1])
            i += 2
            out.append("%s%.3f,%.3f" % (cmd, ox + x * scale, oy + y * scale))
        elif cmd == "H":
            out.append("H%.3f" % (ox + float(tokens[i]) * scale))
            i += 1
        elif cmd == "V":
            out.append("V%.3f" % (oy + float(tokens[i]) * scale))
            i += 1
        elif cmd == "A":
            rx, ry, rot, large, sweep, x, y = tokens[i:i + 7]
            i += 7
            out.append("A%.3f,%.3f %s %s %s %.3f,%.3f" % (
                float(rx) * scale, float(ry) * scale, rot, large, sweep,
                ox + float(x) * scale, oy + float(y) * scale))
        elif cmd == "Z":
            out.append("Z")
        else:
            raise ValueError("unexpected path command %r" % cmd)
    return " ".join(out)


def word_paths(text, x, y, height, spacing):
    """Path data of `text` drawn from (x, y) (top left) at cap `height`;
    returns (paths, total width)."""
    out = []
    pos = 0.0
    for i, ch in enumerate(text):
        w, strokes = LETTERS[ch]
        for d in strokes:
            out.append('<path d="%s"/>' % place_path(d, x + pos, y, height))
        pos += w * height
        if i + 1 < len(text):
            pos += spacing + KERNING.get((ch, text[i + 1]), 0.0) * height
    return "".join(out), pos


def word_width(text, height, spacing):
    return word_paths(text, 0, 0, height, spacing)[1]


def wordmark(cx, top, height, stroke, spacing, color, extra=""):
    """The KELVORA wordmark centred on cx."""
    w = word_width("KELVORA", height, spacing)
    paths, _ = word_paths("KELVORA", cx - w / 2, top, height, spacing)
    return ('<g fill="none" stroke="%s" stroke-width="%g" stroke-linecap="butt" '
            'stroke-linejoin="miter" stroke-miterlimit="1.6" %s>%s</g>'
            % (color, stroke, extra, paths)), w


# --------------------------------------------------------------------------
# Common pictures

def chevron(points):
    return line_icon(path(points), width=2.2)


def arrow_down(size):
    return icon(size, chevron("M6,9 L12,15 L18,9"))


def arrow_up(size):
    return icon(size, chevron("M6,15 L12,9 L18,15"))


def back_small(size):
    return icon(size, line_icon(path("M19,12 H5.5") + path("M11,6 L5,12 L11,18")))


def fullscreen(size):
    return icon(size, line_icon(
        path("M4,9 V4 H9") + path("M15,4 H20 V9") +
        path("M20,15 V20 H15") + path("M9,20 H4 V15")))


def status_led(size, color, lit):
    """Round status lamp.  Its shape lives in the alpha channel, so a flat
    recolour keeps the glow and the lens."""
    defs = ('<radialGradient id="glow" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0.45" stop-color="%s" stop-opacity="0.55"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
            '<radialGradient id="lens" cx="0.38" cy="0.32" r="0.75">'
            '<stop offset="0" stop-color="#FFFFFF"/>'
            '<stop offset="0.35" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></radialGradient>'
            % (color, color, color, color))
    if lit:
        body = (circle(12, 12, 12, 'fill="url(#glow)"') +
                circle(12, 12, 6.6, 'fill="url(#lens)"') +
                circle(10, 9.6, 2.0, 'fill="#FFFFFF" fill-opacity="0.75"'))
    else:
        body = (circle(12, 12, 7.4, 'fill="none" stroke="%s" stroke-width="1.6"' % color) +
                circle(12, 12, 4.4, 'fill="%s" fill-opacity="0.45"' % color) +
                circle(10.6, 10.4, 1.3, 'fill="#FFFFFF" fill-opacity="0.5"'))
    return icon(size, body, defs)


def slider_knob(width, height):
    """Fader cap seen from above: a brushed metal block with ridges on both
    faces and a white index line across its middle."""
    w, h = width, height
    bx, by, bw, bh = 1.5, 1.0, w - 3.0, h - 3.0     # body
    mid = by + bh / 2
    r = max(2.0, w / 10.0)
    pitch = 3.0 if h < 40 else 4.0
    defs = (
        '<linearGradient id="face" x1="0" y1="0" x2="0" y2="1">'
        '<stop offset="0" stop-color="#E4E7EB"/>'
        '<stop offset="0.10" stop-color="#B9BEC5"/>'
        '<stop offset="0.46" stop-color="#4E535B"/>'
        '<stop offset="0.54" stop-color="#2C3035"/>'
        '<stop offset="0.90" stop-color="#7C828A"/>'
        '<stop offset="1" stop-color="#A9AEB5"/></linearGradient>'
        '<linearGradient id="side" x1="0" y1="0" x2="1" y2="0">'
        '<stop offset="0" stop-color="#000000" stop-opacity="0.45"/>'
        '<stop offset="0.22" stop-color="#000000" stop-opacity="0"/>'
        '<stop offset="0.78" stop-color="#000000" stop-opacity="0"/>'
        '<stop offset="1" stop-color="#000000" stop-opacity="0.45"/></linearGradient>'
        '<filter id="soft" x="-20%%" y="-20%%" width="140%%" height="140%%">'
        '<feGaussianBlur stdDeviation="0.9"/></filter>'
        '<clipPath id="bodyclip"><rect x="%g" y="%g" width="%g" height="%g" rx="%g"/></clipPath>'
        % (bx, by, bw, bh, r))
    parts = ['<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="#000000" '
             'fill-opacity="0.6" filter="url(#soft)"/>' % (bx, by + 1.6, bw, bh, r),
             '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="url(#face)"/>'
             % (bx, by, bw, bh, r)]
    ridges = []
    margin = r + 1.5
    y = by + margin
    while y < mid - 3.0:
        ridges.append(y)
        y += pitch
    y = by + bh - margin
    while y > mid + 3.0:
        ridges.append(y)
        y -= pitch
    lines = []
    for y in ridges:
        lines.append('<rect x="%g" y="%.2f" width="%g" height="1" fill="#000000" fill-opacity="0.38"/>'
                     % (bx, y, bw))
        lines.append('<rect x="%g" y="%.2f" width="%g" height="1" fill="#FFFFFF" fill-opacity="0.22"/>'
                     % (bx, y + 1, bw))
    parts.append('<g clip-path="url(#bodyclip)">%s'
                 '<rect x="%g" y="%g" width="%g" height="%g" fill="url(#side)"/>'
                 '<rect x="%g" y="%.2f" width="%g" height="2" fill="#FFFFFF"/>'
                 '<rect x="%g" y="%.2f" width="%g" height="1" fill="#000000" fill-opacity="0.5"/></g>'
                 % ("".join(lines), bx, by, bw, bh, bx, mid - 1, bw, bx, mid + 1, bw))
    parts.append('<rect x="%g" y="%g" width="%g" height="%g" rx="%g" fill="none" '
                 'stroke="#15171A" stroke-width="1"/>' % (bx, by, bw, bh, r))
    return svg_doc(w, h, "".join(parts), defs=defs)


def edit_pencil(size):
    return icon(size, line_icon(
        path("M4,20 L4.6,15.6 L15.2,5 a2.1,2.1 0 0 1 3,0 L19,5.8 a2.1,2.1 0 0 1 0,3 L8.4,19.4 Z") +
        path("M13.4,6.8 L17.2,10.6") + path("M13,20 H20")))


def switch_arrows(size):
    return icon(size, line_icon(
        path("M4,8.5 H18") + path("M14.5,5 L18,8.5 L14.5,12") +
        path("M20,15.5 H6") + path("M9.5,12 L6,15.5 L9.5,19")))


def phase_symbol(size, color):
    return icon(size, line_icon(circle(12, 12, 6.5) + path("M5.5,18.5 L18.5,5.5"),
                                color=color, width=2.2))


def page_chevrons(size, forward):
    d = ("M6,6.5 L11.5,12 L6,17.5 M12.5,6.5 L18,12 L12.5,17.5" if forward
         else "M18,6.5 L12.5,12 L18,17.5 M11.5,6.5 L6,12 L11.5,17.5")
    return icon(size, line_icon(path(d), width=2.2))


def close_cross(size):
    return icon(size, line_icon(path("M6.5,6.5 L17.5,17.5 M17.5,6.5 L6.5,17.5"), width=2.4))


def route_arrow(width, height, color):
    body = line_icon(path("M3,12 H33") + path("M26,5.5 L33,12 L26,18.5"),
                     color=color, width=2.6)
    return svg_doc(width, height, body, "0 0 36 24")


# --------------------------------------------------------------------------
# Media pictures

def music_note(size):
    return icon(size, line_icon(
        path("M9,17.5 V5.5 L19,3.5 V15.5") + path("M9,9 L19,7"),
        fill_body=(circle(6.5, 17.5, 2.7, 'fill="%s"' % WHITE) +
                   circle(16.5, 15.5, 2.7, 'fill="%s"' % WHITE))))


def leave_folder(size):
    return icon(size, line_icon(
        path("M3,7 V18.5 a1.5,1.5 0 0 0 1.5,1.5 H19.5 a1.5,1.5 0 0 0 1.5,-1.5 V9.5 "
             "a1.5,1.5 0 0 0 -1.5,-1.5 H11.5 L9.5,5.5 H4.5 a1.5,1.5 0 0 0 -1.5,1.5 Z") +
        path("M12,17 V11.5") + path("M9.3,14 L12,11.3 L14.7,14")))


def page_up_down(size, up):
    if up:
        d = path("M5,4.5 H19") + path("M6.5,13.5 L12,8 L17.5,13.5") + path("M6.5,19.5 L12,14 L17.5,19.5")
    else:
        d = path("M5,19.5 H19") + path("M6.5,10.5 L12,16 L17.5,10.5") + path("M6.5,4.5 L12,10 L17.5,4.5")
    return icon(size, line_icon(d))


def transport(size, kind):
    """Transport buttons: a faint ring with a solid white glyph."""
    ring = circle(12, 12, 11, 'fill="#FFFFFF" fill-opacity="0.07" stroke="#FFFFFF" '
                  'stroke-opacity="0.45" stroke-width="0.8"')
    solid = 'fill="#FFFFFF" stroke="#FFFFFF" stroke-width="1.2" stroke-linejoin="round"'
    if kind == "play":
        glyph = path("M9.6,7.2 L17.2,12 L9.6,16.8 Z", solid)
    elif kind == "pause":
        glyph = ('<rect x="8.2" y="7.4" width="2.6" height="9.2" rx="0.8" fill="#FFFFFF"/>'
                 '<rect x="13.2" y="7.4" width="2.6" height="9.2" rx="0.8" fill="#FFFFFF"/>')
    elif kind == "next":
        glyph = (path("M8,8 L13.6,12 L8,16 Z", solid) +
                 '<rect x="14.6" y="7.6" width="1.9" height="8.8" rx="0.6" fill="#FFFFFF"/>')
    else:
        glyph = (path("M16,8 L10.4,12 L16,16 Z", solid) +
                 '<rect x="7.5" y="7.6" width="1.9" height="8.8" rx="0.6" fill="#FFFFFF"/>')
    return icon(size, ring + glyph)


def refresh(size):
    return icon(size, line_icon(
        path("M19.2,13.2 A7.4,7.4 0 1 1 17,6.8") + path("M19.2,3.8 V8.4 H14.6")))


def repeat(size, one):
    body = (path("M4,12 V10.5 A3.5,3.5 0 0 1 7.5,7 H18.5") + path("M15.5,4 L18.5,7 L15.5,10") +
            path("M20,12 V13.5 A3.5,3.5 0 0 1 16.5,17 H5.5") + path("M8.5,14 L5.5,17 L8.5,20"))
    if one:
        body += path("M11,10.9 L12.4,10 V14.2", 'stroke-width="1.6"')
    return icon(size, line_icon(body))


def bluetooth_picture(size):
    defs = ('<radialGradient id="bg" cx="0.4" cy="0.32" r="0.8">'
            '<stop offset="0" stop-color="#6CB8FF"/><stop offset="0.55" stop-color="%s"/>'
            '<stop offset="1" stop-color="#1457B8"/></radialGradient>'
            '<radialGradient id="halo" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0.78" stop-color="%s" stop-opacity="0.45"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient>'
            '<linearGradient id="gloss" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.45"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>'
            % (BLUE, BLUE, BLUE))
    body = (circle(60, 60, 60, 'fill="url(#halo)"') +
            circle(60, 60, 47, 'fill="url(#bg)" stroke="#0E3F86" stroke-width="1.5"') +
            '<ellipse cx="60" cy="36" rx="33" ry="18" fill="url(#gloss)"/>' +
            path("M44,44 L76,72 L60,88 V32 L76,48 L44,76",
                 'fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round" '
                 'stroke-linejoin="round"'))
    return svg_doc(size, size, body, "0 0 120 120", defs)


def record_small(size):
    return icon(size, circle(12, 12, 9.5, 'fill="none" stroke="#FFFFFF" stroke-width="2"') +
                circle(12, 12, 5.5, 'fill="%s"' % RED))


def coaxial_picture(size):
    """Front view of an RCA (S/PDIF coaxial) socket on a panel."""
    defs = ('<radialGradient id="flange" cx="0.4" cy="0.35" r="0.7">'
            '<stop offset="0" stop-color="#4A4F57"/><stop offset="1" stop-color="#1A1C20"/></radialGradient>'
            '<linearGradient id="orange" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#FFB25C"/><stop offset="0.5" stop-color="#F07F1E"/>'
            '<stop offset="1" stop-color="#A9500C"/></linearGradient>'
            '<linearGradient id="metal" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#F4F6F8"/><stop offset="0.45" stop-color="#9EA4AC"/>'
            '<stop offset="0.7" stop-color="#60666E"/><stop offset="1" stop-color="#D3D7DC"/></linearGradient>'
            '<linearGradient id="gold" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#FFE9A0"/><stop offset="0.5" stop-color="#D8A634"/>'
            '<stop offset="1" stop-color="#7E5A10"/></linearGradient>'
            '<filter id="shadow" x="-20%" y="-20%" width="140%" height="140%">'
            '<feGaussianBlur stdDeviation="3"/></filter>')
    body = (circle(61, 63, 53, 'fill="#000000" fill-opacity="0.55" filter="url(#shadow)"') +
            circle(60, 60, 53, 'fill="url(#flange)" stroke="#0C0D0F" stroke-width="1.5"') +
            circle(60, 60, 43, 'fill="url(#orange)"') +
            circle(60, 60, 43, 'fill="none" stroke="#5C2C06" stroke-width="1"') +
            circle(60, 60, 31, 'fill="url(#metal)" stroke="#3A3E44" stroke-width="1"') +
            circle(60, 60, 24, 'fill="#2A2D32"') +
            circle(60, 60, 19, 'fill="#0E0F11"') +
            circle(60, 60, 7.5, 'fill="url(#gold)"') +
            circle(60, 60, 3, 'fill="#1A1406"') +
            '<path d="M30,36 A37,37 0 0 1 76,22" fill="none" stroke="#FFFFFF" '
            'stroke-opacity="0.35" stroke-width="3" stroke-linecap="round"/>')
    return svg_doc(size, size, body, "0 0 120 120", defs)


def optical_picture(size):
    """Front view of an optical (TOSLINK) socket with its red light."""
    defs = ('<linearGradient id="body" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#4A4F57"/><stop offset="1" stop-color="#1C1E22"/></linearGradient>'
            '<linearGradient id="bevel" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#050506"/><stop offset="1" stop-color="#3A3D42"/></linearGradient>'
            '<radialGradient id="light" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#FFFFFF"/><stop offset="0.18" stop-color="#FF6A5A"/>'
            '<stop offset="0.45" stop-color="#E41E1E" stop-opacity="0.75"/>'
            '<stop offset="1" stop-color="#E41E1E" stop-opacity="0"/></radialGradient>'
            '<filter id="shadow" x="-20%" y="-20%" width="140%" height="140%">'
            '<feGaussianBlur stdDeviation="3"/></filter>')
    port = "M38,44 L46,36 H74 L82,44 V82 a4,4 0 0 1 -4,4 H42 a4,4 0 0 1 -4,-4 Z"
    inner = "M45,49 L51,43 H69 L75,49 V76 a3,3 0 0 1 -3,3 H48 a3,3 0 0 1 -3,-3 Z"
    body = ('<rect x="10" y="14" width="100" height="96" rx="14" fill="#000000" '
            'fill-opacity="0.55" filter="url(#shadow)"/>'
            '<rect x="9" y="10" width="102" height="98" rx="14" fill="url(#body)" '
            'stroke="#0C0D0F" stroke-width="1.5"/>'
            '<rect x="13" y="14" width="94" height="90" rx="11" fill="none" stroke="#FFFFFF" '
            'stroke-opacity="0.12" stroke-width="1.5"/>' +
            path(port, 'fill="url(#bevel)" stroke="#000000" stroke-width="1"') +
            path(inner, 'fill="#0A0A0B"') +
            circle(60, 62, 17, 'fill="url(#light)"') +
            circle(60, 62, 4, 'fill="#FFE4E0"') +
            circle(22, 23, 3.2, 'fill="#15171A" stroke="#6A7079" stroke-width="1"') +
            circle(98, 23, 3.2, 'fill="#15171A" stroke="#6A7079" stroke-width="1"'))
    return svg_doc(size, size, body, "0 0 120 120", defs)


DISC = 240          # disc body and mask edge length
LABEL_R = 42


def disc_body(size):
    c = DISC / 2
    defs = ('<radialGradient id="vinyl" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#202124"/><stop offset="0.9" stop-color="#121214"/>'
            '<stop offset="1" stop-color="#0A0A0B"/></radialGradient>'
            '<radialGradient id="label" cx="0.42" cy="0.38" r="0.7">'
            '<stop offset="0" stop-color="#5FAEFF"/><stop offset="0.6" stop-color="%s"/>'
            '<stop offset="1" stop-color="#1650A8"/></radialGradient>' % BLUE)
    parts = [circle(c, c, c - 0.5, 'fill="url(#vinyl)"')]
    # Grooves: fine rings whose brightness wanders a little, with three
    # wider gaps between tracks.
    gaps = (68.0, 86.0, 102.0)
    r = LABEL_R + 5.0
    i = 0
    rings = []
    while r < c - 4:
        if any(abs(r - g) < 1.2 for g in gaps):
            r += 0.8
            continue
        alpha = 0.035 + 0.03 * (0.5 + 0.5 * math.sin(i * 0.9)) + 0.02 * ((i * 7) % 3 == 0)
        rings.append(circle(c, c, r, 'fill="none" stroke="#FFFFFF" stroke-opacity="%.3f" '
                            'stroke-width="0.6"' % alpha))
        r += 1.25
        i += 1
    for g in gaps:
        rings.append(circle(c, c, g, 'fill="none" stroke="#000000" stroke-opacity="0.7" stroke-width="1.6"'))
        rings.append(circle(c, c, g + 1.2, 'fill="none" stroke="#FFFFFF" stroke-opacity="0.10" stroke-width="0.6"'))
    parts.append("".join(rings))
    parts.append(circle(c, c, c - 2.5, 'fill="none" stroke="#3C3D42" stroke-width="1.2"'))
    parts.append(circle(c, c, LABEL_R + 2.5, 'fill="#0C0C0D"'))
    # The label: blue with a printed band and the wordmark, so that the turn
    # of the disc is visible.
    parts.append(circle(c, c, LABEL_R, 'fill="url(#label)"'))
    parts.append(path("M%g,%g A%g,%g 0 0 1 %g,%g" % (c - 34, c + 8, 35, 35, c + 34, c + 8),
                      'fill="none" stroke="#FFFFFF" stroke-opacity="0.25" stroke-width="1"'))
    mark, _ = wordmark(c, c - 22, 8.0, 1.3, 2.2, "#FFFFFF")
    parts.append(mark)
    parts.append('<rect x="%g" y="%g" width="48" height="2" rx="1" fill="%s"/>'
                 % (c - 24, c - 10, GREEN))
    parts.append(path("M%g,%g A%g,%g 0 0 0 %g,%g" % (c - 30, c + 16, 34, 34, c + 30, c + 16),
                      'fill="none" stroke="#0E3A7E" stroke-width="5" stroke-opacity="0.55"'))
    for k, w in enumerate((30, 22, 26)):
        parts.append('<rect x="%g" y="%g" width="%g" height="1.6" rx="0.8" fill="#FFFFFF" '
                     'fill-opacity="0.6"/>' % (c - w / 2, c + 12 + k * 4.5, w))
    parts.append(circle(c, c, LABEL_R, 'fill="none" stroke="#0A2E66" stroke-width="1"'))
    parts.append(circle(c, c, 4.2, 'fill="#0A0A0B" stroke="#B9BEC5" stroke-width="1.2"'))
    return svg_doc(size, size, "".join(parts), "0 0 %d %d" % (DISC, DISC), defs)


def disc_mask(size):
    """Fixed light over the turning disc: two soft sheens across the grooves
    and a rim highlight.  Everything else is transparent."""
    c = DISC / 2

    def wedge(a0, a1, r):
        p0 = polar(c, c, r, a0)
        p1 = polar(c, c, r, a1)
        return "M%g,%g L%.2f,%.2f A%g,%g 0 0 1 %.2f,%.2f Z" % (c, c, p0[0], p0[1], r, r, p1[0], p1[1])

    defs = ('<mask id="grooves"><rect width="%d" height="%d" fill="#000"/>'
            '%s%s</mask>'
            '<filter id="blur" x="-30%%" y="-30%%" width="160%%" height="160%%">'
            '<feGaussianBlur stdDeviation="7"/></filter>'
            % (DISC, DISC, circle(c, c, c - 3, 'fill="#FFF"'), circle(c, c, LABEL_R + 4, 'fill="#000"')))
    sheen = ('<g mask="url(#grooves)"><g filter="url(#blur)">'
             + path(wedge(200, 232, c), 'fill="#FFFFFF" fill-opacity="0.20"')
             + path(wedge(20, 52, c), 'fill="#FFFFFF" fill-opacity="0.13"')
             + '</g></g>')
    rim = path("M%.2f,%.2f A%g,%g 0 0 1 %.2f,%.2f" % (polar(c, c, c - 1.2, 190) + (c - 1.2, c - 1.2) +
                                                     polar(c, c, c - 1.2, 250)),
               'fill="none" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="1.4" '
               'stroke-linecap="round"')
    label_gloss = path("M%.2f,%.2f A%g,%g 0 0 1 %.2f,%.2f" % (polar(c, c, LABEL_R - 3, 200) + (LABEL_R - 3, LABEL_R - 3) +
                                                             polar(c, c, LABEL_R - 3, 260)),
                       'fill="none" stroke="#FFFFFF" stroke-opacity="0.3" stroke-width="2" '
                       'stroke-linecap="round"')
    return svg_doc(size, size, sheen + rim + label_gloss, "0 0 %d %d" % (DISC, DISC), defs)


ARM_W, ARM_H = 106, 206
ARM_PIVOT = (89, 12)       # where the widget turns the arm; fixed by the disc widget
ARM_END = (26.0, 170.0)    # end of the tube where the head shell starts
HEAD_DEG = 41.0            # head shell rotation against the image's y axis


def tonearm(width, height):
    px, py = ARM_PIVOT
    ex, ey = ARM_END
    defs = ('<radialGradient id="base" cx="0.38" cy="0.34" r="0.75">'
            '<stop offset="0" stop-color="#F2F4F6"/><stop offset="0.55" stop-color="#9DA3AB"/>'
            '<stop offset="1" stop-color="#4D5259"/></radialGradient>'
            '<linearGradient id="head" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#5A5F67"/><stop offset="0.5" stop-color="#2A2D32"/>'
            '<stop offset="1" stop-color="#17191C"/></linearGradient>'
            '<filter id="shadow" x="-30%" y="-30%" width="160%" height="160%">'
            '<feGaussianBlur stdDeviation="2"/></filter>')
    tube = "M%g,%g L%g,%g" % (px, py, ex, ey)
    head = ('<g transform="translate(%g %g) rotate(%g)">'
            '<rect x="-2.2" y="-4" width="4.4" height="8" fill="#8E949C"/>'
            '<rect x="-7" y="3" width="14" height="23" rx="2" fill="url(#head)" '
            'stroke="#0C0D0F" stroke-width="0.8"/>'
            '<rect x="-4.5" y="7" width="9" height="13" rx="1" fill="#C7302A"/>'
            '<rect x="-4.5" y="7" width="9" height="3" rx="1" fill="#FFFFFF" fill-opacity="0.25"/>'
            '<path d="M7,6 L13.5,4.5" stroke="#C3C8CE" stroke-width="2" stroke-linecap="round"/>'
            '<rect x="-1" y="22" width="2" height="3.5" fill="#E8E8E8"/>'
            '</g>' % (ex, ey, HEAD_DEG))
    shadow = ('<g transform="translate(3 4)" opacity="0.5" filter="url(#shadow)">'
              '<path d="%s" stroke="#000" stroke-width="6" stroke-linecap="round"/>'
              '<g transform="translate(%g %g) rotate(%g)"><rect x="-7" y="0" width="14" height="26" rx="2"/></g>'
              '</g>' % (tube, ex, ey, HEAD_DEG))
    base = (circle(px, py, 11.5, 'fill="#000000" fill-opacity="0.45" filter="url(#shadow)" '
                   'transform="translate(1.5 2)"') +
            circle(px, py, 11.5, 'fill="url(#base)" stroke="#2B2E33" stroke-width="1"') +
            circle(px, py, 6.5, 'fill="#2A2D32" stroke="#0E0F11" stroke-width="0.8"') +
            circle(px - 1.6, py - 1.8, 2, 'fill="#FFFFFF" fill-opacity="0.55"'))
    arm = ('<path d="%s" fill="none" stroke="#2E3136" stroke-width="5.6" stroke-linecap="round"/>'
           '<path d="%s" fill="none" stroke="#C9CED4" stroke-width="3.6" stroke-linecap="round"/>'
           '<path d="%s" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="1.1" '
           'stroke-linecap="round" transform="translate(-0.8 -0.3)"/>' % (tube, tube, tube))
    return svg_doc(width, height, shadow + arm + head + base, defs=defs)


# --------------------------------------------------------------------------
# Setting and host pictures

def back_large(size):
    return icon(size, line_icon(circle(12, 12, 9.5) + path("M16.5,12 H8") + path("M11.5,8 L7.5,12 L11.5,16")))


def pc_connection(size):
    body = line_icon(
        '<rect x="2.5" y="3.5" width="19" height="13" rx="1.6"/>' +
        path("M9,20.5 H15") + path("M12,16.5 V20.5"))
    link = line_icon(path("M7.5,8.5 H15.5") + path("M13.5,6.5 L15.8,8.5 L13.5,10.5") +
                     path("M16.5,11.8 H8.5") + path("M10.5,9.8 L8.2,11.8 L10.5,13.8"),
                     color=BLUE, width=1.6)
    return icon(size, body + link)


def copy_icon(size):
    return icon(size, line_icon(
        '<rect x="9" y="8.5" width="11.5" height="12.5" rx="1.8"/>' +
        path("M15.5,5.5 V4.8 A1.8,1.8 0 0 0 13.7,3 H5.3 A1.8,1.8 0 0 0 3.5,4.8 V14.2 "
             "A1.8,1.8 0 0 0 5.3,16 H6")))


def paste_icon(size):
    return icon(size, line_icon(
        path("M8.5,4.5 H6.3 A1.8,1.8 0 0 0 4.5,6.3 V19.7 A1.8,1.8 0 0 0 6.3,21.5 H17.7 "
             "A1.8,1.8 0 0 0 19.5,19.7 V6.3 A1.8,1.8 0 0 0 17.7,4.5 H15.5") +
        '<rect x="8.5" y="2.5" width="7" height="4" rx="1"/>' +
        path("M8.5,12 H15.5") + path("M8.5,16 H13.5")))


def group_icon(size):
    return icon(size, line_icon(
        circle(12, 8, 3.3) + path("M5.8,20 V18.6 A4.4,4.4 0 0 1 10.2,14.2 H13.8 A4.4,4.4 0 0 1 18.2,18.6 V20") +
        circle(5, 9.6, 2.2) + path("M1.8,17.6 V16.6 A3,3 0 0 1 4.2,13.7") +
        circle(19, 9.6, 2.2) + path("M22.2,17.6 V16.6 A3,3 0 0 0 19.8,13.7")))


def lang_icon(size):
    return icon(size, line_icon(
        circle(12, 12, 9.5) + '<ellipse cx="12" cy="12" rx="4" ry="9.5"/>' +
        path("M2.5,12 H21.5") + path("M4.2,7 H19.8") + path("M4.2,17 H19.8")))


def mode_icon(size):
    knobs = ((9, 6), (16, 12), (7, 18))
    # The tracks are cut open around the knobs, so the knobs stay hollow.
    defs = ('<mask id="cut"><rect width="24" height="24" fill="#FFF"/>%s</mask>'
            % "".join(circle(x, y, 3.3, 'fill="#000"') for x, y in knobs))
    tracks = line_icon(path("M3.5,6 H20.5") + path("M3.5,12 H20.5") + path("M3.5,18 H20.5"))
    return icon(size, '<g mask="url(#cut)">%s</g>' % tracks +
                line_icon("".join(circle(x, y, 2.2) for x, y in knobs)), defs)


def ok_icon(size):
    return icon(size, circle(12, 12, 10, 'fill="%s"' % GREEN) +
                line_icon(path("M7,12.4 L10.5,15.8 L17.2,8.8"), width=2.4))


def record_icon(size):
    return icon(size, line_icon(circle(12, 12, 9.5)) + circle(12, 12, 5, 'fill="%s"' % RED))


def gear_icon(size):
    pts = []
    for i in range(8):
        c = i * 45.0
        pts += [polar(12, 12, 7.4, c - 15), polar(12, 12, 10, c - 8),
                polar(12, 12, 10, c + 8), polar(12, 12, 7.4, c + 15)]
    return icon(size, line_icon('<polygon points="%s"/>' % fmt_points(pts) + circle(12, 12, 3.2),
                                width=1.9))


def headphones_icon(size):
    return icon(size, line_icon(
        path("M4,17 V12.5 A8,8 0 0 1 20,12.5 V17") +
        '<rect x="2.8" y="13.5" width="4.4" height="7" rx="1.5"/>'
        '<rect x="16.8" y="13.5" width="4.4" height="7" rx="1.5"/>'))


def network_icon(size):
    return icon(size, line_icon(
        '<rect x="8.5" y="2.5" width="7" height="6" rx="1.2"/>'
        '<rect x="2.5" y="15.5" width="7" height="6" rx="1.2"/>'
        '<rect x="14.5" y="15.5" width="7" height="6" rx="1.2"/>' +
        path("M12,8.5 V12 M6,15.5 V12 H18 V15.5")))


def wifi_icon(size, connected):
    arcs = (path("M2.5,9 A14,14 0 0 1 21.5,9") + path("M5.6,12.4 A9.4,9.4 0 0 1 18.4,12.4") +
            path("M8.8,15.8 A4.8,4.8 0 0 1 15.2,15.8"))
    dot = circle(12, 19.3, 1.5, 'fill="#FFFFFF"')
    if connected:
        return icon(size, line_icon(arcs) + dot)
    # A gap is cut around the slash so that it reads against the arcs even
    # after a flat recolour.
    defs = ('<mask id="cut"><rect width="24" height="24" fill="#FFF"/>'
            '<path d="M4,3 L20.5,21.5" stroke="#000" stroke-width="5" stroke-linecap="round"/></mask>')
    return icon(size, '<g mask="url(#cut)">%s%s</g>' % (line_icon(arcs), dot) +
                line_icon(path("M4,3 L20.5,21.5")), defs)


def lock_icon(size):
    return icon(size, line_icon(
        '<rect x="4.5" y="10.5" width="15" height="11" rx="2"/>' +
        path("M8,10.5 V7.5 A4,4 0 0 1 16,7.5 V10.5") + path("M12,15 V17")))


# --------------------------------------------------------------------------
# Built-in pictures

def pan_track(width, height):
    """Pan indicator track: bars that grow from the centre to both sides."""
    bars = []
    n = 10
    for side in (-1, 1):
        for k in range(n):
            # k = 0 next to the centre, k = n - 1 at the edge
            x = (30 - 3 * (k + 1)) if side < 0 else (31 + 3 * k)
            h = 6 + (height - 6) * k / (n - 1.0)
            y = (height - h) / 2.0
            t = k / (n - 1.0)
            col = "#%02X%02X%02X" % (int(0xB0 + (0xFF - 0xB0) * t), int(0x50 - 0x20 * t), 0xFF)
            bars.append('<rect x="%d" y="%.2f" width="2" height="%.2f" rx="0.6" fill="%s"/>'
                        % (x, y, h, col))
    return svg_doc(width, height, "".join(bars))


def switch_arrow(size, right):
    d = "M9,5.5 L15.5,12 L9,18.5" if right else "M15,5.5 L8.5,12 L15,18.5"
    return icon(size, line_icon(path(d), width=3.0))


def logo(width, height):
    defs = ('<linearGradient id="accent" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            % (GREEN, BLUE))
    mark, w = wordmark(width / 2.0, 7, 19, 3.0, 4.2, "#FFFFFF")
    bar = '<rect x="%g" y="30" width="%g" height="2" rx="1" fill="url(#accent)"/>' % (
        (width - w) / 2.0, w)
    return svg_doc(width, height, mark + bar, defs=defs)


def splash(width, height):
    defs = ('<linearGradient id="bg" x1="0" y1="0" x2="1" y2="1">'
            '<stop offset="0" stop-color="#163C46"/><stop offset="0.55" stop-color="%s"/>'
            '<stop offset="1" stop-color="#071318"/></linearGradient>'
            '<linearGradient id="accent" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
            '<linearGradient id="fade" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#FFFFFF" stop-opacity="0.16"/>'
            '<stop offset="1" stop-color="#FFFFFF" stop-opacity="0"/></linearGradient>'
            % (rgb565(0x1209), GREEN, BLUE))
    parts = ['<rect width="%d" height="%d" fill="url(#bg)"/>' % (width, height)]
    # A faint bank of faders behind the left part of the picture.
    levels = (0.62, 0.40, 0.55, 0.30, 0.48, 0.70, 0.36, 0.58)
    for i, lv in enumerate(levels):
        x = 26 + i * 16
        parts.append('<rect x="%d" y="22" width="2" height="116" rx="1" fill="url(#fade)"/>' % x)
        ky = 22 + 116 * lv - 6
        parts.append('<rect x="%d" y="%.1f" width="10" height="12" rx="2" fill="#FFFFFF" '
                     'fill-opacity="0.10"/>' % (x - 4, ky))
        parts.append('<rect x="%d" y="%.1f" width="10" height="1.5" fill="#FFFFFF" '
                     'fill-opacity="0.25"/>' % (x - 4, ky + 5.25))
    cx = 300
    mark, w = wordmark(cx, 50, 40, 5.6, 9, "#FFFFFF")
    parts.append(mark)
    parts.append('<rect x="%g" y="102" width="%g" height="3" rx="1.5" fill="url(#accent)"/>'
                 % (cx - w / 2, w))
    sub_h, sub_sp = 10, 6
    sw = word_width("DIGITAL MIXER", sub_h, sub_sp)
    sub, _ = word_paths("DIGITAL MIXER", cx - sw / 2, 116, sub_h, sub_sp)
    parts.append('<g fill="none" stroke="#A9B6BD" stroke-width="1.5" stroke-linecap="butt" '
                 'stroke-linejoin="miter" stroke-miterlimit="1.6">%s</g>' % sub)
    return svg_doc(width, height, "".join(parts), defs=defs)


# --------------------------------------------------------------------------
# The picture table: path under res/, width, height, drawing.

def sq(fn, size, *args):
    return (size, size, lambda: fn(size, *args))


def wh(fn, w, h, *args):
    return (w, h, lambda: fn(w, h, *args))


GREY_DISABLED = "#5E6670"

PICTURES = [
    ("assets/arrow/img_arrow_down.png",) + sq(arrow_down, 24),
    ("assets/arrow/img_arrow_up.png",) + sq(arrow_up, 24),

    ("common/IMG_BACK.PNG",) + sq(back_small, 24),
    ("common/img_fullscreen.png",) + sq(fullscreen, 28),
    ("common/img_offline.png",) + sq(status_led, 28, RED, False),
    ("common/img_online.png",) + sq(status_led, 28, GREEN, True),
    ("common/img_slider_normal.png",) + wh(slider_knob, 40, 60),
    ("common/img_slider_small.png",) + wh(slider_knob, 32, 48),
    ("common/IMG_EDIT.PNG",) + sq(edit_pencil, 24),
    ("common/img_switch.png",) + sq(switch_arrows, 24),
    ("common/img_slider_smallest.png",) + wh(slider_knob, 22, 34),
    ("common/img_phase_negative.png",) + sq(phase_symbol, 28, "#C8CDD3"),
    ("common/img_phase_positive.png",) + sq(phase_symbol, 28, AMBER),
    ("common/img_prev_page.png",) + sq(page_chevrons, 24, False),
    ("common/img_close.png",) + sq(close_cross, 24),
    ("common/img_next_page.png",) + sq(page_chevrons, 24, True),
    ("common/img_arrow_right.png",) + wh(route_arrow, 36, 24, "#DDE3EA"),
    ("common/img_arrow_right_disable.png",) + wh(route_arrow, 36, 24, GREY_DISABLED),

    ("media/img_disc_body.png",) + sq(disc_body, DISC),
    ("media/img_disc_mask.png",) + sq(disc_mask, DISC),
    ("media/img_disc_tonearm.png",) + wh(tonearm, ARM_W, ARM_H),
    ("media/img_usb_music.png",) + sq(music_note, 24),
    ("media/img_usb_music_small.png",) + sq(music_note, 18),
    ("media/png_icon_leave_folder.png",) + sq(leave_folder, 40),
    ("media/png_icon_next_song.png",) + sq(transport, 56, "next"),
    ("media/png_icon_pagedown.png",) + sq(page_up_down, 40, False),
    ("media/png_icon_pageup.png",) + sq(page_up_down, 40, True),
    ("media/png_icon_pause.png",) + sq(transport, 56, "pause"),
    ("media/png_icon_play.png",) + sq(transport, 56, "play"),
    ("media/png_icon_prev_song.png",) + sq(transport, 56, "prev"),
    ("media/png_icon_refresh.png",) + sq(refresh, 32),
    ("media/png_icon_repeat_all.png",) + sq(repeat, 40, False),
    ("media/png_icon_repeat_one.png",) + sq(repeat, 40, True),
    ("media/img_bluetooth.png",) + sq(bluetooth_picture, 120),
    ("media/img_record_small.png",) + sq(record_small, 20),
    ("media/img_coaxial.png",) + sq(coaxial_picture, 120),
    ("media/img_optical.png",) + sq(optical_picture, 120),

    ("png_icon_back.png",) + sq(back_large, 40),
    ("png_pc_conn.png",) + sq(pc_connection, 48),

    ("setting/png_icon_copy.png",) + sq(copy_icon, 32),
    ("setting/png_icon_group.png",) + sq(group_icon, 32),
    ("setting/png_icon_lang.png",) + sq(lang_icon, 32),
    ("setting/png_icon_mode.png",) + sq(mode_icon, 32),
    ("setting/png_icon_ok.png",) + sq(ok_icon, 32),
    ("setting/png_icon_record.png",) + sq(record_icon, 32),
    ("setting/png_icon_setting.png",) + sq(gear_icon, 32),
    ("setting/png_icon_monitor.png",) + sq(headphones_icon, 32),
    ("setting/png_icon_network.png",) + sq(network_icon, 32),
    ("setting/png_icon_wifi_conn.png",) + sq(wifi_icon, 32, True),
    ("setting/png_icon_wifi_disconn.png",) + sq(wifi_icon, 32, False),
    ("setting/png_icon_lock_scene_key.png",) + sq(lock_icon, 32),
    ("setting/png_icon_paste.png",) + sq(paste_icon, 32),

    # Pictures compiled into the program rather than put on the disk.
    ("builtin/pan_track.png",) + wh(pan_track, 60, 26),
    ("builtin/png_icon_back.png",) + sq(back_large, 40),
    ("builtin/png_pc_conn.png",) + sq(pc_connection, 48),
    ("builtin/switch_arrow_left.png",) + sq(switch_arrow, 16, False),
    ("builtin/switch_arrow_right.png",) + sq(switch_arrow, 16, True),
    ("builtin/logo.png",) + wh(logo, 140, 36),
    ("builtin/splash.png",) + wh(splash, 480, 160),
]

OPAQUE = {"builtin/splash.png"}          # a 24-bit picture without alpha
SAME_AS = {"builtin/png_icon_back.png": "png_icon_back.png",
           "builtin/png_pc_conn.png": "png_pc_conn.png"}
TOTAL_LIMIT = 400 * 1024


# --------------------------------------------------------------------------
# PNG reading and writing (just what the check and the alpha removal need)

PNG_SIGNATURE = b"\x89PNG\r\n\x1a\n"


class PngError(Exception):
    pass


def read_png(data):
    """Returns (width, height, colour type, rows) of an 8-bit RGB or RGBA PNG,
    checking the signature, every chunk's CRC and the pixel data length."""
    if data[:8] != PNG_SIGNATURE:
        raise PngError("no PNG signature")
    pos = 8
    ihdr = None
    idat = []
    seen_end = False
    while pos < len(data):
        if pos + 8 > len(data):
            raise PngError("truncated chunk header")
        length, ctype = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if len(body) != length or pos + 12 + length > len(data):
            raise PngError("truncated chunk %r" % ctype)
        crc = struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])[0]
        if zlib.crc32(ctype + body) & 0xFFFFFFFF != crc:
            raise PngError("bad CRC in chunk %r" % ctype)
        if ctype == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", body)
        elif ctype == b"IDAT":
            idat.append(body)
        elif ctype == b"IEND":
            seen_end = True
            break
        pos += 12 + length
    if ihdr is None or not idat or not seen_end:
        raise PngError("missing IHDR, IDAT or IEND")
    width, height, depth, colour, _comp, _filt, interlace = ihdr
    if depth != 8 or colour not in (2, 6) or interlace != 0:
        raise PngError("expected 8-bit RGB/RGBA without interlace, got depth %d colour %d interlace %d"
                       % (depth, colour, interlace))
    bpp = 4 if colour == 6 else 3
    raw = zlib.decompress(b"".join(idat))
    stride = width * bpp
    if len(raw) != height * (stride + 1):
        raise PngError("pixel data has %d bytes, expected %d" % (len(raw), height * (stride + 1)))
    rows = []
    prev = bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if f == 1:
            for i in range(bpp, stride):
                line[i] = (line[i] + line[i - bpp]) & 255
        elif f == 2:
            for i in range(stride):
                line[i] = (line[i] + prev[i]) & 255
        elif f == 3:
            for i in range(stride):
                left = line[i - bpp] if i >= bpp else 0
                line[i] = (line[i] + ((left + prev[i]) >> 1)) & 255
        elif f == 4:
            for i in range(stride):
                a = line[i - bpp] if i >= bpp else 0
                b = prev[i]
                c = prev[i - bpp] if i >= bpp else 0
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                pred = a if pa <= pb and pa <= pc else (b if pb <= pc else c)
                line[i] = (line[i] + pred) & 255
        elif f != 0:
            raise PngError("bad filter type %d in row %d" % (f, y))
        rows.append(bytes(line))
        prev = line
    return width, height, colour, rows


def write_png(width, height, colour, rows):
    bpp = 4 if colour == 6 else 3
    out = bytearray()
    prev = bytes(width * bpp)
    for line in rows:
        # Up filter: good enough for the few pictures written this way;
        # optipng picks better filters when it is installed.
        out.append(2)
        out.extend((line[i] - prev[i]) & 255 for i in range(len(line)))
        prev = line

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body +
                struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))

    return (PNG_SIGNATURE +
            chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(bytes(out), 9)) + chunk(b"IEND", b""))


def drop_alpha(png_path):
    with open(png_path, "rb") as f:
        w, h, colour, rows = read_png(f.read())
    if colour == 2:
        return
    rgb = []
    for line in rows:
        if any(line[i] != 255 for i in range(3, len(line), 4)):
            raise PngError("%s is not opaque" % png_path)
        rgb.append(bytes(b for i, b in enumerate(line) if i % 4 != 3))
    with open(png_path, "wb") as f:
        f.write(write_png(w, h, 2, rgb))


# --------------------------------------------------------------------------

def render(svg_text, width, height, out_path, tmpdir):
    src = os.path.join(tmpdir, "picture.svg")
    with open(src, "w", encoding="utf-8") as f:
        f.write(svg_text)
    subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png",
                    "-o", out_path, src], check=True)


def generate():
    if shutil.which("rsvg-convert") is None:
        sys.exit("rsvg-convert not found (Debian package librsvg2-bin)")
    optipng = shutil.which("optipng")
    with tempfile.TemporaryDirectory() as tmpdir:
        for rel, w, h, draw in PICTURES:
            out = os.path.join(RES, rel)
            os.makedirs(os.path.dirname(out), exist_ok=True)
            render(draw(), w, h, out, tmpdir)
            if rel in OPAQUE:
                drop_alpha(out)
            if optipng:
                # -nc keeps RGBA pictures RGBA: the program decodes them
                # with their alpha channel.
                args = [optipng, "-quiet", "-o2", "-strip", "all", out]
                if rel not in OPAQUE:
                    args[2:2] = ["-nc"]
                subprocess.run(args, check=True)
    for rel, src in SAME_AS.items():
        shutil.copyfile(os.path.join(RES, src), os.path.join(RES, rel))
    total = sum(os.path.getsize(os.path.join(RES, p[0])) for p in PICTURES)
    print("wrote %d pictures, %d bytes" % (len(PICTURES), total))


def check():
    """Verifies that every listed picture exists under its exact name, is a
    sound PNG of the listed size with visible content, that no stray PNG sits
    under res/, and that the pictures stay within their space budget."""
    problems = []
    total = 0
    listed = set()
    for rel, w, h, _draw in PICTURES:
        listed.add(rel)
        full = os.path.join(RES, rel)
        if not os.path.isfile(full):
            problems.append("%s: missing" % rel)
            continue
        # The file system is case-sensitive here; make sure the case is the
        # listed one and not merely something that matches.
        if os.path.basename(rel) not in os.listdir(os.path.dirname(full)):
            problems.append("%s: name case differs" % rel)
        with open(full, "rb") as f:
            data = f.read()
        total += len(data)
        try:
            pw, ph, colour, rows = read_png(data)
        except (PngError, zlib.error, struct.error) as e:
            problems.append("%s: %s" % (rel, e))
            continue
        if (pw, ph) != (w, h):
            problems.append("%s: %dx%d, expected %dx%d" % (rel, pw, ph, w, h))
        if rel in OPAQUE:
            if colour != 2:
                problems.append("%s: expected RGB without alpha" % rel)
            continue
        if colour != 6:
            problems.append("%s: expected RGBA" % rel)
            continue
        alphas = [line[i] for line in rows for i in range(3, len(line), 4)]
        visible = sum(1 for a in alphas if a > 0)
        if visible == 0:
            problems.append("%s: fully transparent" % rel)
        elif rel != "media/img_disc_mask.png" and visible < len(alphas) // 20:
            problems.append("%s: almost empty (%d visible pixels)" % (rel, visible))
        if rel == "media/img_disc_mask.png" and visible == len(alphas):
            problems.append("%s: the mask must let the disc show through" % rel)
    for rel, src in SAME_AS.items():
        a, b = os.path.join(RES, rel), os.path.join(RES, src)
        if os.path.isfile(a) and os.path.isfile(b):
            with open(a, "rb") as fa, open(b, "rb") as fb:
                if fa.read() != fb.read():
                    problems.append("%s: differs from %s" % (rel, src))
    for dirpath, _dirs, files in os.walk(RES):
        for name in files:
            if name.lower().endswith(".png"):
                rel = os.path.relpath(os.path.join(dirpath, name), RES).replace(os.sep, "/")
                if rel not in listed:
                    problems.append("%s: not a listed picture" % rel)
    if total > TOTAL_LIMIT:
        problems.append("pictures take %d bytes, more than %d" % (total, TOTAL_LIMIT))
    for p in problems:
        print(p)
    if problems:
        return 1
    print("%d pictures OK, %d bytes" % (len(PICTURES), total))
    return 0


def contact_sheet(out_path, zoom):
    """All pictures on the UI's backgrounds, with the disc assembled at rest
    and while playing, for looking at them."""
    backgrounds = [rgb565(0x1209), rgb565(0x3186), rgb565(0x2ACF)]
    cell_w = 150
    pad = 8
    items = []
    for rel, w, h, _draw in PICTURES:
        with open(os.path.join(RES, rel), "rb") as f:
            items.append((rel, w, h, base64.b64encode(f.read()).decode("ascii")))
    cols = 6
    parts = []
    y = pad
    row_h = 0
    x = pad
    col = 0
    for rel, w, h, b64 in items:
        cw = max(cell_w, w + 2 * pad)
        if col == cols or x + cw > cols * (cell_w + pad) + 400:
            x = pad
            y += row_h + pad
            row_h = 0
            col = 0
        ch = h * 1 + 40
        for k, bg in enumerate(backgrounds[:2]):
            parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                         % (x, y + k * (ch // 2), cw, ch // 2 + (ch % 2), bg))
        parts.append('<image x="%d" y="%d" width="%d" height="%d" xlink:href="data:image/png;base64,%s"/>'
                     % (x + (cw - w) // 2, y + 6, w, h, b64))
        parts.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="9" fill="#E0E0E0">%s %dx%d</text>'
                     % (x + 3, y + ch - 6, rel.split("/")[-1], w, h))
        x += cw + pad
        col += 1
        row_h = max(row_h, ch)
    y += row_h + pad
    # The turntable as the disc widget draws it.
    imgs = {rel: b64 for rel, _w, _h, b64 in items}
    for i, angle in enumerate((340.0, 0.0)):
        ox = pad + i * (DISC + 120)
        parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="%s"/>'
                     % (ox, y, DISC + 110, DISC + 40, rgb565(0x2104)))
        bx, by = ox + 10, y + 10
        parts.append('<image x="%d" y="%d" width="%d" height="%d" xlink:href="data:image/png;base64,%s"/>'
                     % (bx, by, DISC, DISC, imgs["media/img_disc_body.png"]))
        parts.append('<image x="%d" y="%d" width="%d" height="%d" xlink:href="data:image/png;base64,%s"/>'
                     % (bx, by, DISC, DISC, imgs["media/img_disc_mask.png"]))
        ax, ay = bx + DISC // 2 + 42, by + 2
        parts.append('<g transform="rotate(%g %g %g)"><image x="%d" y="%d" width="%d" height="%d" '
                     'xlink:href="data:image/png;base64,%s"/></g>'
                     % (angle, ax + ARM_PIVOT[0], ay + ARM_PIVOT[1], ax, ay, ARM_W, ARM_H,
                        imgs["media/img_disc_tonearm.png"]))
    y += DISC + 40 + pad
    width = cols * (cell_w + pad) + 400 + pad
    sheet = svg_doc(width, y, '<rect width="%d" height="%d" fill="#000"/>' % (width, y) + "".join(parts))
    with tempfile.TemporaryDirectory() as tmpdir:
        render(sheet, int(width * zoom), int(y * zoom), out_path, tmpdir)
    print("wrote", out_path)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--check", action="store_true", help="verify the PNGs under res/")
    ap.add_argument("--sheet", metavar="FILE", help="write a contact sheet of all PNGs")
    ap.add_argument("--zoom", type=float, default=1.0, help="scale of the contact sheet")
    args = ap.parse_args()
    if args.check:
        return check()
    if args.sheet:
        contact_sheet(args.sheet, args.zoom)
        return 0
    generate()
    return check()


if __name__ == "__main__":
    sys.exit(main())
