#!/usr/bin/env python3
# Writes the pose clips of every character. Every clip keys the same properties (the body's place
# and turn, the legs' and eyes' sprites, the shadow, the arms and the head), so switching poses
# never leaves a property as the previous pose had it.
import json, math, os
from gen import CHARS
from rigdata import NAMES, offsets

OUT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), 'assets', 'animations', 'characters')


def num(v):
    v = float('%.4f' % v)
    return 0.0 if v == 0 else v


def sine_keys(length, base, amp, n=8, phase=0.0, vec=None):
    keys = []
    for i in range(n + 1):
        t = length * i / n
        s = math.sin(2 * math.pi * (i / n) + phase)
        v = base + amp * (1 - math.cos(2 * math.pi * i / n)) / 2 if phase is None else base + amp * s
        keys.append({'t': num(t), 'v': num(v) if vec is None else [vec[0], num(v)]})
    return keys


def const(v):
    return [{'t': 0, 'v': v}]


def clip(name, pose, o, c):
    loop = pose in ('standing', 'sitting')
    length = 3.0 if loop else 0.0
    sprite = 'sprites/characters/%s/' % name
    tracks = []
    if pose == 'standing':
        body_pos, body_rot = [0, o['body'][1]], 0
    elif pose == 'sitting':
        body_pos, body_rot = [0, o['sitBody'][1]], 0
    else:
        # lying on the back, head to the left: the body turned a quarter, its centre line a little
        # above the surface and the whole figure centred on the point.
        body_pos, body_rot = [round((o['top'] - 2 * o['body'][1]) / 2, 2), o['lieBody']], 90
    tracks.append({'path': 'Body', 'property': 'localPosition', 'keys': const(body_pos)})
    tracks.append({'path': 'Body', 'property': 'localRotation', 'keys': const(body_rot)})
    tracks.append({'path': 'Body/Legs', 'property': 'sprite',
                   'keys': const(sprite + ('legs_sitting.svg' if pose == 'sitting' else 'legs.svg'))})
    tracks.append({'path': 'Body/Head/Eyes', 'property': 'sprite',
                   'keys': const(sprite + ('eyelids.svg' if pose == 'sleeping' else 'eyes.svg'))})
    tracks.append({'path': 'Shadow', 'property': 'active', 'keys': const(pose == 'standing')})
    hx, hy = o['head']
    if loop:
        # a slow breath: the head rises a pixel and a half and the arms sway out by 2 degrees
        n = 8
        keys_head, keys_l, keys_r, keys_tilt = [], [], [], []
        for i in range(n + 1):
            t = num(length * i / n)
            e = (1 - math.cos(2 * math.pi * i / n)) / 2  # 0 → 1 → 0, eased
            keys_head.append({'t': t, 'v': [hx, num(hy + 0.015 * e)]})
            keys_l.append({'t': t, 'v': num(-2.0 * e)})
            keys_r.append({'t': t, 'v': num(2.0 * e)})
            keys_tilt.append({'t': t, 'v': num(1.5 * math.sin(2 * math.pi * i / n))})
        tracks.append({'path': 'Body/Head', 'property': 'localPosition', 'keys': keys_head})
        tracks.append({'path': 'Body/Head', 'property': 'localRotation', 'keys': keys_tilt})
        tracks.append({'path': 'Body/LeftArm_3', 'property': 'localRotation', 'keys': keys_l})
        tracks.append({'path': 'Body/RightArm_3', 'property': 'localRotation', 'keys': keys_r})
    else:
        tracks.append({'path': 'Body/Head', 'property': 'localPosition', 'keys': const([hx, hy])})
        tracks.append({'path': 'Body/Head', 'property': 'localRotation', 'keys': const(0)})
        tracks.append({'path': 'Body/LeftArm_3', 'property': 'localRotation', 'keys': const(0)})
        tracks.append({'path': 'Body/RightArm_3', 'property': 'localRotation', 'keys': const(0)})
    return {'length': length, 'loop': loop, 'tracks': tracks}


COMMENTS = {
    'standing': "The %s standing on the floor (the animator's first state): feet at the character's origin, a slow breath (3 s).",
    'sitting': 'The %s seated: the hips just above the seat point at the origin, the legs bent over the seat\'s edge, the same slow breath.',
    'lying': 'The %s lying on the back, head to the left, centred on the origin and resting just above it; eyes open.',
    'sleeping': 'The %s lying as in "lying" with its eyes shut (the eyes part shows the eyelids picture).',
}


def dump(path, comment, data):
    # one track a line, keys on it: short enough to read, and diffs stay small
    lines = ['// ' + comment]
    lines.append('{ "length": %s, "loop": %s,' % (json.dumps(data['length']), json.dumps(data['loop'])))
    lines.append('  "tracks": [')
    for i, t in enumerate(data['tracks']):
        keys = ', '.join(json.dumps(k, separators=(', ', ': ')) for k in t['keys'])
        sep = ',' if i + 1 < len(data['tracks']) else ''
        lines.append('    { "path": %s, "property": %s, "keys": [ %s ] }%s' % (json.dumps(t['path']), json.dumps(t['property']), keys, sep))
    lines.append('  ] }')
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w') as fh:
        fh.write('\n'.join(lines) + '\n')


def build():
    for name in NAMES:
        o = offsets(name)
        for pose in ('standing', 'sitting', 'lying', 'sleeping'):
            dump('%s/%s/%s.anim.json' % (OUT, name, pose), COMMENTS[pose] % name, clip(name, pose, o, CHARS[name]))


if __name__ == '__main__':
    build()
