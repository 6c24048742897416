"""Drawings of the cross-promotion icons: the frame around an icon on the menu, and the icons
the local promotion server hands out (scripts/promo-server)."""
import prepare_assets as pa


def draw_icon_frame(w, h, recipe):
    """A rounded white frame with a little star, drawn around an icon."""
    r = min(w, h) * 0.22
    s = min(w, h) * 0.16
    body = (f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="{r}" fill="none" '
            f'stroke="#ffffff" stroke-width="12"/>'
            f'<rect x="8" y="8" width="{w - 16}" height="{h - 16}" rx="{r}" fill="none" '
            f'stroke="#ff9f43" stroke-width="4"/>'
            + pa.emoji_group("2728", w - s * 1.1, 0, s))
    return pa.svg_doc(w, h, body)


def draw_app_icon(w, h, recipe):
    """A pretend app's icon: a coloured rounded square with an emoji."""
    r = min(w, h) * 0.2
    size = min(w, h) * 0.7
    body = (f'<rect width="{w}" height="{h}" rx="{r}" fill="{recipe.get("color", "#8ecae6")}"/>'
            + pa.emoji_group(recipe["emoji"], (w - size) / 2, (h - size) / 2, size))
    return pa.svg_doc(w, h, body)


DRAWINGS = {
    "icon-frame": draw_icon_frame,
    "app-icon": draw_app_icon,
}
