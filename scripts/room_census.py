#!/usr/bin/env python3
"""Counts, per play room, what a child can pick up and where it can go.

Reads the room files under assets/scenes/ with their included pieces (includes resolved as the
scene loader does: an include entry makes one object whose children are the piece's root
objects, at the entry's position) and the sprite rects of the catalogs the manifest lists.

Per room it prints:
  - pickable things: objects with an Interactable (or a type derived from it) whose
    isAllowToDrag is on;
  - places that take them: PlacingObjectData areas and their points, with the seats and hands
    among them (areas whose object or an ancestor is named for one);
  - pickable things without a tap sound (a locked container's contents included): a "Character"-tagged character answers a pick-up with
    one of its CharacterVoices, every other pickable thing with its tappingSound;
  - those without drop sounds of their own (placing areas may play theirs; for information);
  - the smallest pickable thing: the larger side of its own sprite (else of its children's
    biggest), in world units after the scales of the object and its ancestors, against 0.9.

Exits 1 when a room has a pickable thing without a tap sound, 2 when a file cannot be read.
Objects inside templates are made at run time and are not counted.

  scripts/room_census.py [--assets DIR] [--verbose] [Room ...]
"""

import argparse
import json
import re
import sys
from pathlib import Path

PLAY_ROOMS = ["OutDoorScene", "LaunchScene", "KItchenScene", "MakeUpRoomScene"]
# The draggable record and the behaviours built on it.
DRAGGABLE_TYPES = {"Interactable", "CharacterManager", "ClothAttacherObjects", "AttacherObjects"}
MIN_SIZE = 0.9
PLACE_WORDS = {"seat": re.compile(r"seat|chair|sofa|bench", re.I), "hand": re.compile(r"hand", re.I)}


class CensusError(Exception):
    pass


def strip_comments(text):
    """JSON with // and /* */ comments, as the engine's reader accepts, to plain JSON."""
    out, i, n = [], 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append(text[i : j + 1])
            i = j + 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            if j < 0:
                raise CensusError("unterminated /* comment")
            out.append(" ")
            i = j + 2
        else:
            out.append(c)
            i += 1
    return "".join(out)


def read_json(assets, rel):
    path = assets / rel
    try:
        return json.loads(strip_comments(path.read_text(encoding="utf-8")))
    except (OSError, ValueError, CensusError) as e:
        raise CensusError(f"{rel}: {e}") from e


def scale_of(obj):
    s = obj.get("scale", 1)
    if isinstance(s, (int, float)):
        return (float(s), float(s))
    return (float(s[0]), float(s[1]))


class Census:
    def __init__(self, assets):
        self.assets = assets
        self.sprites = {}  # name -> (width, height) in units
        manifest = read_json(assets, "manifest.json")
        for rel in manifest.get("catalogs", []):
            for sprite in read_json(assets, rel).get("sprites", []):
                rect = sprite.get("rect", [0, 0, 0, 0])
                ppu = float(sprite.get("pixelsPerUnit", 100))
                self.sprites[sprite["name"]] = (rect[2] / ppu, rect[3] / ppu)

    def expand(self, entries, file, chain):
        """The objects of `entries` with include entries replaced by the object they make."""
        result = []
        for entry in entries:
            if "include" in entry:
                rel = entry["include"]
                if rel in chain:
                    raise CensusError(f"include cycle: {' -> '.join(chain + [rel])}")
                piece = read_json(self.assets, rel)
                result.append(
                    {
                        "name": entry.get("name", Path(rel).stem),
                        "position": entry.get("position", [0, 0]),
                        "active": entry.get("active", True),
                        "file": rel,
                        "children": self.expand(piece.get("objects", []), rel, chain + [rel]),
                    }
                )
            else:
                obj = dict(entry)
                obj["file"] = file
                obj["children"] = self.expand(entry.get("children", []), file, chain)
                result.append(obj)
        return result

    def object_size(self, obj, scale):
        """The larger side, in world units, of the object's own sprite, else its children's."""
        own = [self.renderer_size(c, scale) for c in obj.get("components", [])]
        own = [s for s in own if s is not None]
        if own:
            return max(own)
        sizes = []
        for child in obj["children"]:
            cs = scale_of(child)
            s = self.object_size(child, (scale[0] * cs[0], scale[1] * cs[1]))
            if s is not None:
                sizes.append(s)
        return max(sizes) if sizes else None

    def renderer_size(self, component, scale):
        if component.get("type") != "SpriteRenderer" or not component.get("sprite"):
            return None
        if component.get("drawMode") == "Sliced" and "size" in component:
            w, h = component["size"]
        elif component["sprite"] in self.sprites:
            w, h = self.sprites[component["sprite"]]
        else:
            return None
        return max(abs(w * scale[0]), abs(h * scale[1]))

    def room(self, name):
        roots = self.expand(read_json(self.assets, f"scenes/{name}.json").get("objects", []),
                            f"scenes/{name}.json", [f"scenes/{name}.json"])
        found = {"pickable": [], "locked": [], "silent": [], "no_own_drop": [], "areas": 0, "points": 0, "seats": 0, "hands": 0,
                 "sizes": []}

        def visit(obj, path, scale):
            s = scale_of(obj)
            scale = (scale[0] * s[0], scale[1] * s[1])
            path = f"{path}/{obj.get('name', 'GameObject')}" if path else obj.get("name", "GameObject")
            where = f"{obj['file']}: {path}"
            for c in obj.get("components", []):
                kind = c.get("type")
                if kind in DRAGGABLE_TYPES:
                    # Off until something opens: a locked container's contents. They answer a
                    # tap once it opens, so they are held to the same sounds.
                    found["pickable" if c.get("isAllowToDrag", True) else "locked"].append(where)
                    if not c.get("arrayOfObjectPlacedSounds"):
                        found["no_own_drop"].append(where)
                    if obj.get("tag") == "Character":
                        answered = bool(c.get("CharacterVoices"))
                    else:
                        answered = bool(c.get("tappingSound"))
                    if not answered:
                        found["silent"].append(where)
                    if not c.get("isAllowToDrag", True):
                        continue
                    size = self.object_size(obj, scale)
                    found["sizes"].append((size if size is not None else 0.0, where))
                elif kind == "PlacingObjectData":
                    found["areas"] += 1
                    found["points"] += len(c.get("arrayOfPoints", []))
                    for word, pattern in PLACE_WORDS.items():
                        if pattern.search(path.split("/", 1)[-1]):
                            found[word + "s"] += 1
            for child in obj["children"]:
                visit(child, path, scale)

        for root in roots:
            visit(root, "", (1.0, 1.0))
        return found


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("rooms", nargs="*", default=PLAY_ROOMS)
    parser.add_argument("--assets", type=Path,
                        default=Path(__file__).resolve().parent.parent / "assets")
    parser.add_argument("--verbose", action="store_true",
                        help="also list the things under size")
    args = parser.parse_args(argv)
    try:
        census = Census(args.assets)
        rooms = [(name, census.room(name)) for name in args.rooms]
    except CensusError as e:
        print(f"room_census: {e}", file=sys.stderr)
        return 2

    failed = False
    for name, r in rooms:
        smallest = min(r["sizes"]) if r["sizes"] else None
        small = sorted(s for s in r["sizes"] if s[0] < MIN_SIZE)
        print(f"{name}:")
        print(f"  pickable things: {len(r['pickable'])} (+{len(r['locked'])} until a container opens)")
        print(f"  places: {r['areas']} areas, {r['points']} points"
              f" ({r['seats']} seats, {r['hands']} hands)")
        print(f"  without a tap sound: {len(r['silent'])}")
        for where in r["silent"]:
            print(f"    {where}")
        print(f"  without a drop sound of their own (an area's sounds may answer): "
              f"{len(r['no_own_drop'])}")
        if args.verbose:
            for where in r["no_own_drop"]:
                print(f"    {where}")
        if smallest:
            verdict = "ok" if smallest[0] >= MIN_SIZE else f"{len(small)} under {MIN_SIZE}"
            print(f"  smallest pickable: {smallest[0]:.2f} units ({smallest[1]}): {verdict}")
            if args.verbose:
                for size, where in small:
                    print(f"    {size:.2f} {where}")
        failed = failed or bool(r["silent"])
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
