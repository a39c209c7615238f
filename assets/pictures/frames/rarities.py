"""The tile behind an item or a portrait, in the colour of each rarity."""

from icon_style import INK, WHITE, mix

COLOURS = {
    "common": "#87929C",
    "uncommon": "#4CB151",
    "rare": "#3A86E8",
    "very_rare": "#14A9A6",
    "epic": "#A652DF",
    "legendary": "#F09A1A",
    "mythical": "#E5405E",
}


def frame(colour):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="192" height="192" viewBox="0 0 192 192">
      <linearGradient id="rim" x2="0" y2="1">
        <stop stop-color="{mix(colour, WHITE, 0.25)}"/><stop offset="1" stop-color="{colour}"/>
      </linearGradient>
      <radialGradient id="glow" r="0.65">
        <stop stop-color="{colour}"/><stop offset="1" stop-color="{mix(colour, INK, 0.36)}"/>
      </radialGradient>
      <rect x="1" y="1" width="190" height="190" rx="36" fill="url(#rim)"/>
      <rect x="11" y="11" width="170" height="170" rx="27" fill="url(#glow)"/>
    </svg>"""


def pictures():
    return {name: frame(colour) for name, colour in COLOURS.items()}
