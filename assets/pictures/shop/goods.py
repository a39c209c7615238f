"""What the shop sells, and the marks of the offers that cost an advert."""

import re
from pathlib import Path

from icon_style import INK

GEM = re.sub(r"</?svg[^>]*>", "", (Path(__file__).parent.parent / "currency" / "gems.svg").read_text())
OUTLINE = f'stroke="{INK}" stroke-width="6"'


def drawing(body):
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256"
                    stroke-linejoin="round" stroke-linecap="round">{body}</svg>"""


def gems(*places):
    """Each place is the middle, the size and the tilt of one gem; later ones lie in front."""
    return "".join(
        f'<g transform="translate({x} {y}) rotate({tilt}) scale({size / 128}) translate(-64 -64)">{GEM}</g>'
        for x, y, size, tilt in places
    )


def handful():
    return gems((70, 150, 96, -24), (188, 152, 90, 22), (128, 132, 140, 0))


def pouch():
    return f"""<path d="M70 84q58-30 116 0l-18 34H88z" fill="#5E3820" {OUTLINE}/>
        {gems((100, 68, 66, -22), (158, 66, 66, 20), (128, 56, 74, 0))}
        <path d="M90 122C30 170 34 238 128 238s98-68 38-116z" fill="#B97A45" {OUTLINE}/>
        <path d="M166 130c44 44 40 100-38 104 46-20 52-62 38-104z" fill="#96602F"/>
        <path d="M66 84q30 16 62 10 32 6 62-10l-22 40H88z" fill="#CE9156" {OUTLINE}/>
        <rect x="80" y="114" width="96" height="18" rx="9" fill="#FFC640" {OUTLINE}/>
        {gems((44, 214, 64, -18), (212, 216, 58, 24))}"""


def barrel():
    heap = gems((88, 70, 66, -28), (168, 70, 66, 26), (128, 42, 70, 4), (108, 78, 62, -6), (148, 80, 62, 10))
    return f"""{heap}<path d="M62 92h132q22 74 0 144-66 14-132 0-22-70 0-144z" fill="#B97A45" {OUTLINE}/>
        <path d="M98 96q-10 72 0 142M128 96v144M158 96q10 72 0 142" fill="none" stroke="#8A5632" stroke-width="5"/>
        <path d="M55 114q73 14 146 0l3 20q-76 14-152 0zM52 192q76 14 152 0l-3 20q-73 14-146 0z"
              fill="#8FA3B3" {OUTLINE}/>
        {gems((38, 216, 62, -20), (218, 214, 66, 18))}"""


def chest():
    back = gems(*[(64 + 43 * n, 98 - 14 * (n in (1, 2)), 70, 18 * n - 27) for n in range(4)])
    front = gems(*[(52 + 38 * n, 128 - 6 * (n % 2), 62, 24 - 13 * n) for n in range(5)])
    return f"""<path d="M30 130L40 44q88-44 176 0l10 86z" fill="#FFC640" {OUTLINE}/>
        <path d="M48 128l8-72q72-34 144 0l8 72z" fill="#7A2320"/>{back}{front}
        <path d="M24 140h208l-10 92H34z" fill="#C8402F" {OUTLINE}/>
        <path d="M52 142h24v90H56zM180 142h24l-4 90h-20z" fill="#FFC640" {OUTLINE}/>
        <rect x="18" y="134" width="220" height="22" rx="8" fill="#FFC640" {OUTLINE}/>
        <path d="M108 146h40v34l-20 16-20-16z" fill="#FFE08A" {OUTLINE}/>
        <path d="M128 162v14" stroke="{INK}" stroke-width="9"/>
        {gems((30, 224, 52, -22), (226, 222, 56, 20))}"""


def no_ads():
    letters = "M62 160l22-64 22 64M70 142h28M122 96v64h8a32 32 0 0 0 0-64zM200 102c-30-18-36 18-12 25s14 46-16 28"
    return f"""<circle cx="128" cy="128" r="120" fill="{INK}"/><circle cx="128" cy="128" r="112" fill="#E5573F"/>
        <circle cx="128" cy="128" r="88" fill="#FBF0D5"/>
        <path d="M60 196L196 60" stroke="#E5573F" stroke-width="22"/>
        <path d="{letters}" fill="none" stroke="#12324A" stroke-width="14"/>"""


def cannonballs():
    return "".join(
        f"""<circle cx="{x}" cy="{y}" r="56" fill="#5C6B7A" stroke="#FBF0D5" stroke-width="9"/>
            <circle cx="{x - 8}" cy="{y - 8}" r="39" fill="#76889A"/>
            <circle cx="{x - 19}" cy="{y - 21}" r="12" fill="#DDE8F0"/>"""
        for x, y in ((128, 80), (70, 176), (186, 176))
    )


def pictures():
    return {draw.__name__: drawing(draw()) for draw in (handful, pouch, barrel, chest, no_ads, cannonballs)}
