"""Plain white marks and shapes, for the widget kit to colour."""

import math

from icon_style import INK

STROKES = {
    "cross": "M34 34l60 60M94 34L34 94",
    "check": "M24 68l28 27 52-60",
    "plus": "M64 24v80M24 64h80",
    "minus": "M24 64h80",
    "left": "M80 24L40 64l40 40",
    "right": "M48 24l40 40-40 40",
    "up": "M24 80l40-40 40 40",
    "down": "M24 48l40 40 40-40",
    "menu": "M24 28h80M24 64h80M24 100h80",
    "info": "M64 24v1M64 60v46",
    "exclamation": "M64 22v46M64 103v1",
    "question": "M40 42c2-28 50-26 48 0-1 18-24 16-24 34M64 108v1",
}


def drawing(body, size=128):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 128 128"
                    fill="#FFF" stroke-linejoin="round" stroke-linecap="round">{body}</svg>"""


def mark(path):
    """A bold stroke with the same rim and shadow as a button's caption."""
    stroke = f'<path d="{path}" fill="none"/>'
    shadow = f'<g stroke="{INK}" stroke-width="34" opacity="0.45">{stroke}<g transform="translate(0 5)">{stroke}</g></g>'
    return f'{shadow}<g stroke="#FFF" stroke-width="24">{stroke}</g>'


def fading(body):
    return f"""<radialGradient id="fade" gradientUnits="userSpaceOnUse" cx="64" cy="64" r="63">
                 <stop offset="0.1" stop-color="#FFF"/><stop offset="1" stop-color="#FFF" stop-opacity="0"/>
               </radialGradient><g fill="url(#fade)">{body}</g>"""


def rays(count=12):
    half_width = 64 * math.tan(math.pi / count / 2)
    ray = f"M64 64L{64 - half_width} 0h{2 * half_width}z"
    return "".join(f'<path d="{ray}" transform="rotate({360 * n / count} 64 64)"/>' for n in range(count))


def pictures():
    marks = {name: drawing(mark(path)) for name, path in STROKES.items()}
    return marks | {
        "ribbon_tail": drawing('<path d="M4 4h120v120H4l38-60z" stroke="#FFF" stroke-width="6"/>'),
        "pointer": drawing('<path d="M14 30h100L64 98z" stroke="#FFF" stroke-width="16"/>'),
        "sparkle": drawing('<path d="M64 2Q70 58 126 64 70 70 64 126 58 70 2 64 58 58 64 2z"/>'),
        "rays": drawing(fading(rays()), 256),
    }
