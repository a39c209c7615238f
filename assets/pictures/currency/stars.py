"""The star of an objective, won and still to win."""

import math

CENTRE = (64, 68)
TIP, NOTCH = 55, 29  # Radii.


def corner(index):
    radius = NOTCH if index % 2 else TIP
    angle = math.radians(36 * index)
    return f"{CENTRE[0] + radius * math.sin(angle):.1f},{CENTRE[1] - radius * math.cos(angle):.1f}"


def star(light, dark, facet, rim, backing=""):
    outline = " ".join(corner(index) for index in range(10))
    facets = "".join(
        f'<polygon points="{CENTRE[0]},{CENTRE[1]} {corner(tip)} {corner(tip + 1)}"/>' for tip in range(0, 10, 2)
    )
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="224" height="224" viewBox="0 0 128 128"
                    stroke-linejoin="round">
      <linearGradient id="light" gradientUnits="userSpaceOnUse" x1="0" y1="10" x2="0" y2="118">
        <stop stop-color="{light}"/><stop offset="1" stop-color="{dark}"/>
      </linearGradient>
      {backing}
      <polygon points="{outline}" stroke="{rim}" stroke-width="17" transform="translate(0 2)"/>
      <polygon points="{outline}" stroke="{rim}" stroke-width="17"/>
      <polygon points="{outline}" fill="url(#light)" stroke="url(#light)" stroke-width="8"/>
      <g fill="{facet}" opacity="0.4">{facets}</g>
    </svg>"""


def pictures():
    gold = ("#FFEB8A", "#FFB81F", "#EE9612", "#8F5510")
    disc = '<circle cx="64" cy="68" r="52" fill="#E5573F" stroke="#8C2718" stroke-width="6"/>'
    return {
        "star": star(*gold),
        "star_medal": star(*gold, backing=disc),
        "star_empty": star("#CBB98F", "#BBA87F", "#A8956C", "#A08C63"),
    }
