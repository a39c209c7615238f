"""How a one-colour icon is tinted and shaded, and the colour arithmetic that picture scripts share."""

import re

from job import BakeError

SIZE = 160  # Pixels.
CREAM = "#FBF0D5"
INK = "#2B2118"
WHITE = "#FFFFFF"


def mix(colour, other, share):
    """The "#RRGGBB" that lies `share` of the way from one colour to the other."""
    for text in (colour, other):
        if not re.fullmatch("#[0-9A-Fa-f]{6}", text):
            raise BakeError(f"'{text}' is not a colour like {CREAM}")
    channels = zip(bytes.fromhex(colour[1:]), bytes.fromhex(other[1:]))
    return "#" + bytes(round(start + (end - start) * share) for start, end in channels).hex()


def shaded(body, tint=CREAM):
    """SVG for an icon's 512-unit body: lit from above, with a dark rim and a shadow under it.

    The rim lets one picture read on paper, on a button and on the sea. The tint "flat" gives the plain
    white shape instead, for the game to colour.
    """
    if tint == "flat":
        layers = f'<g color="{WHITE}">{body}</g>'
    else:
        rim = mix(tint, INK, 0.82)
        outlined = f'color="{rim}" stroke="{rim}" stroke-width="26" stroke-linejoin="round"'
        layers = f"""
          <linearGradient id="light" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="512">
            <stop offset="0.1" stop-color="{mix(tint, WHITE, 0.4)}"/>
            <stop offset="0.55" stop-color="{tint}"/>
            <stop offset="1" stop-color="{mix(tint, "#8A5632", 0.2)}"/>
          </linearGradient>
          <g opacity="0.92"><g {outlined}>{body}</g><g {outlined} transform="translate(0 14)">{body}</g></g>
          {body.replace("currentColor", "url(#light)")}"""
    frame = f'width="{SIZE}" height="{SIZE}" viewBox="-20 -14 552 552"'
    return f'<svg xmlns="http://www.w3.org/2000/svg" {frame}>{layers}</svg>'
