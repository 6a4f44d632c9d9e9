#!/usr/bin/env python3
# Writes the scratch preview scene: the four characters standing, with their arms turned 30 degrees,
# seated on crates, one asleep, and the props in a row.
import json, os
from gen import CHARS
from rigdata import NAMES, DRESSES, PANTS, ORDER, offsets

OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), 'assets', 'scenes', 'characters_preview.json')


def sr(sprite, order, extra=None):
    c = {'type': 'SpriteRenderer', 'sprite': sprite, 'sortingLayerName': 'Default', 'sortingOrder': order}
    if extra:
        c.update(extra)
    return c


def obj(name, pos=None, comps=None, children=None, rot=None, active=None, scale=None):
    o = {'name': name}
    if active is not None:
        o['active'] = active
    if pos is not None:
        o['position'] = [round(pos[0], 3), round(pos[1], 3)]
    if rot is not None:
        o['rotation'] = rot
    if scale is not None:
        o['scale'] = scale
    if comps:
        o['components'] = comps
    if children:
        o['children'] = children
    return o


def character(name, title, pos, base, clips=None, arms=(0, 0), dress=0, pants=0, wear=None, mouthOpen=False):
    wear = wear or {}
    c, o = CHARS[name], offsets(name)
    s = 'sprites/characters/%s/' % name
    def point(slot=None):
        held = wear.get(slot)
        return obj('Point', (0, 0), None, [obj(held[0], (0, 0), [sr(held[1], base + 12)])] if held else None)
    # the start look is its own object (defaultDress); the dresses to choose from show nothing yet
    dresses = [obj('Default', (0, 0), [sr(s + DRESSES[name][dress] + '.svg', base + ORDER['Dress'])])]
    dresses += [obj('Dress %d' % (i + 1), (0, 0), [sr(s + d + '.svg', base + ORDER['Dress'], {'enabled': False})])
                for i, d in enumerate(DRESSES[name])]
    pants_ = [obj('Pants %d' % (i + 1), (0, 0), [sr(s + p + '.svg', base + ORDER['Pants'])], active=(i == pants))
              for i, p in enumerate(PANTS[name])]
    head = obj('Head', o['head'], [sr(s + 'head.svg', base + ORDER['Head'])], [
        obj('EyeArea', o['eyes'], None, [point('eye')]),
        obj('HeadArea', o['hat'], None, [point('head')]),
        obj('Eyes', o['eyes'], [sr(s + 'eyes.svg', base + ORDER['Eyes'])]),
        obj('Eyelids', o['eyes'], [sr(s + 'eyelids.svg', base + ORDER['Eyelids'], {'enabled': False})]),
        obj('MouthArea', o['mouth'], None, [
            point(),
            obj('Mouth Closed', (0, 0), [sr(s + 'mouth_closed.svg', base + ORDER['Mouth'])], active=not mouthOpen),
            obj('Mouth Open', (0, 0), [sr(s + 'mouth_open.svg', base + ORDER['Mouth'])], active=mouthOpen)])])
    body = obj('Body', o['body'], [sr(s + 'torso.svg', base + ORDER['Body'])], [
        obj('Legs', (0, 0), [sr(s + 'legs.svg', base + ORDER['Legs'])]),
        obj('Pants', (0, 0), None, pants_),
        obj('Dress', (0, 0), None, dresses),
        obj('LeftArm_3', o['leftArm'], [sr(s + 'arm_left.svg', base + ORDER['Arm'])],
            [obj('LeftHand', o['leftHand'], [sr(s + 'hand_left.svg', base + ORDER['Hand'])], [point('left')])], rot=arms[0]),
        obj('RightArm_3', o['rightArm'], [sr(s + 'arm_right.svg', base + ORDER['Arm'])],
            [obj('RightHand', o['rightHand'], [sr(s + 'hand_right.svg', base + ORDER['Hand'])], [point('right')])], rot=arms[1]),
        head])
    comps = [{'type': 'Animator', 'controller': ['animations/characters/%s/%s.anim.json' % (name, k) for k in clips]}] if clips else None
    return obj(title, pos, comps, [body, obj('Shadow', (0, 0), [sr('sprites/characters/shared/shadow.svg', base + ORDER['Shadow'])])])


POSES = ['standing', 'sitting', 'lying', 'sleeping']


def first(pose):
    return [pose] + [p for p in POSES if p != pose]


def build(props=None):
    objects = [obj('Main Camera', (0, 0), [{'type': 'Camera', 'orthographicSize': 5.2, 'backgroundColor': [1, 0.95, 0.88]}])]
    objects[0]['position'] = [0, 0, -10]
    objects[0]['tag'] = 'MainCamera'
    xs = [-7.9, -5.8, -3.75, -1.95]
    base = 10
    for i, n in enumerate(NAMES):
        objects.append(character(n, '%s standing' % n.capitalize(), (xs[i], 1.55), base, POSES))
        base += 20
    p = 'sprites/props/'
    extras = [dict(wear={'eye': ('Glasses', p + 'glasses/glasses.svg'), 'right': ('Cookie', p + 'cookie/cookie.svg')}),
              dict(wear={'head': ('Hat', p + 'hat/hat.svg')}, mouthOpen=True),
              dict(wear={'eye': ('Glasses', p + 'glasses/glasses.svg'), 'left': ('Apple slice', p + 'apple_slice/apple_slice.svg')}),
              dict(wear={'head': ('Hat', p + 'hat/hat.svg'), 'eye': ('Glasses', p + 'glasses/glasses.svg')})]
    for i, n in enumerate(NAMES):
        objects.append(character(n, '%s arms turned' % n.capitalize(), (xs[i] + 8.4, 1.55), base, None, (-30, -30) if i % 2 == 0 else (30, 30), dress=1, pants=1, **extras[i]))
        base += 20
    seat_y = -1.75
    for i, n in enumerate(NAMES):
        x = xs[i] + 0.1
        if i % 2 == 0:  # a plank bench for two, its top at the seat points
            objects.append(obj('Bench %d' % (i // 2 + 1), (x + 1.0, seat_y - 0.2), [sr('sprites/rooms/sandbox/bar.svg', 5)]))
            for k, lx in enumerate((-1.6, 1.6)):
                objects.append(obj('Bench %d leg %d' % (i // 2 + 1, k + 1), (x + 1.0 + lx, seat_y - 0.95), [sr('sprites/rooms/sandbox/crate.svg', 4)], scale=[0.5, 1.2, 1]))
        arms = (30, 30) if i % 2 == 0 else (0, 0)
        objects.append(character(n, '%s seated' % n.capitalize(), (x, seat_y), base, first('sitting'), dress=len(DRESSES[n]) - 1))
        base += 20
    objects.append(character('girl', 'Girl asleep', (0.9, -2.0), base, first('sleeping'), dress=2))
    base += 20
    objects.append(character('toddler', 'Toddler lying', (4.1, -2.0), base, first('lying'), dress=1))
    base += 20
    if props:
        objects += props(base)
    doc = {'name': 'characters preview', 'objects': objects}
    header = ('// Scratch scene for looking at the characters and props headless (`playhouse --headless --scene\n'
              '// "characters preview" --frames 5 --screenshot out.png`). Top row: the four characters standing (each\n'
              '// animator\'s first state); then the same without an animator, both arms turned 30 degrees (the girl\'s\n'
              '// and the grandmother\'s clockwise, the others\' the other way), in their second dress and pants, with\n'
              '// glasses, hats, food in a hand and an open mouth. Middle row: seated on benches (the seat point is\n'
              '// each character\'s origin), the girl asleep, the toddler lying, the clothes folded and unfolded.\n'
              '// Bottom row: the cup, the ice cream, the glass full, half full (tinted as juice) and drunk, the\n'
              '// foods, the glasses, the hat and the skateboard. Platform components only.\n')
    text = json.dumps(doc, indent=1)
    with open(OUT, 'w') as fh:
        fh.write(header + compact(text) + '\n')


def compact(text):
    # json.dumps with indent puts every number on its own line; fold short arrays back.
    import re
    text = re.sub(r'\[\s+([-\d.e]+),\s+([-\d.e]+)(?:,\s+([-\d.e]+))?(?:,\s+([-\d.e]+))?\s+\]',
                  lambda m: '[' + ', '.join(g for g in m.groups() if g is not None) + ']', text)
    text = re.sub(r'\[\s+("[^"\n]*")\s+\]', r'[\1]', text)
    return text


if __name__ == '__main__':
    import sys
    if len(sys.argv) > 1:
        import props
        build(props.scene_objects)
    else:
        build()
