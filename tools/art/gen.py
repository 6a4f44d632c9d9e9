#!/usr/bin/env python3
# Writes the character parts and props as SVG (+ .meta.json) into the worktree.
# Every part is drawn in pixel coordinates around its pivot (y down, 100 px = 1 world unit)
# and wrapped in one translate, so the pivot is exact and the meta file follows from the canvas.
import os, sys

ROOT = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), 'assets', 'sprites')
PLUM = '#3d2c47'
BLUSH = '#ff8fb8'
W = 3.5        # body outline width (px at 100 px/unit)
WF = 3.0       # face feature lines


def f(n):
    s = ('%.1f' % n).rstrip('0').rstrip('.')
    return '0' if s in ('-0', '') else s


def write(path, comment, box, body, pivot_meta=True, scale=1.0, centre=False):
    """box = (left, top, right, bottom) in pivot-relative px (y down), before `scale`. With `centre`
    the drawing is moved so the pivot is the canvas's centre (and no meta file is needed)."""
    import math
    dy = 0
    if centre:
        dy = -(box[1] + box[3]) / 2.0
        box = (box[0], box[1] + dy, box[2], box[3] + dy)
        pivot_meta = False
    l, t, r, b = (v * scale for v in box)
    # whole pixels, so the picture rasterises at exactly its size and the pivot stays put
    l, t, r, b = math.floor(l), math.floor(t), math.ceil(r), math.ceil(b)
    w, h = r - l, b - t
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    lines = ['<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">' % (f(w), f(h), f(w), f(h)),
             '  <!-- %s -->' % comment,
             '  <g transform="translate(%s %s)%s">' % (f(-l), f(-t + dy * scale), '' if scale == 1 else ' scale(%s)' % f(scale))]
    for e in body:
        lines.append('    ' + e)
    lines += ['  </g>', '</svg>', '']
    with open(full, 'w') as fh:
        fh.write('\n'.join(lines))
    px, py = -l / w, 1 - (-t) / h
    meta = full + '.meta.json'
    if pivot_meta:
        with open(meta, 'w') as fh:
            fh.write('{ "pixelsPerUnit": 100, "pivot": [%s, %s] }\n' % (('%.4f' % px).rstrip('0').rstrip('.'),
                                                                           ('%.4f' % py).rstrip('0').rstrip('.')))
    elif os.path.exists(meta):
        os.remove(meta)


def attrs(fill=None, stroke=None, sw=None, extra=''):
    a = ''
    a += ' fill="%s"' % (fill if fill else 'none')
    if stroke:
        a += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (stroke, f(sw if sw else W))
    return a + (' ' + extra if extra else '')



def pth(*cmds):
    """pth(('M', x, y), ('Q', cx, cy, x, y), ('L', x, y), 'Z') -> path data."""
    out = []
    for c in cmds:
        if c == 'Z':
            out.append('Z')
        else:
            out.append(c[0] + ' '.join(f(v) for v in c[1:]))
    return ' '.join(out)

def P(d, fill=None, stroke=None, sw=None, extra=''):
    return '<path d="%s"%s/>' % (d, attrs(fill, stroke, sw, extra))


def C(cx, cy, r, fill=None, stroke=None, sw=None, extra=''):
    return '<circle cx="%s" cy="%s" r="%s"%s/>' % (f(cx), f(cy), f(r), attrs(fill, stroke, sw, extra))


def E(cx, cy, rx, ry, fill=None, stroke=None, sw=None, extra=''):
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s"%s/>' % (f(cx), f(cy), f(rx), f(ry), attrs(fill, stroke, sw, extra))


def R(x, y, w, h, rx, fill=None, stroke=None, sw=None, extra=''):
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s"%s/>' % (f(x), f(y), f(w), f(h), f(rx), attrs(fill, stroke, sw, extra))


def capsule(x1, y1, x2, y2, width, fill, stroke, sw=W):
    """A limb: a round-capped stroke with its outline (a wider darker stroke beneath)."""
    d = 'M%s %s L%s %s' % (f(x1), f(y1), f(x2), f(y2))
    return [P(d, stroke=stroke, sw=width + 2 * sw), P(d, stroke=fill, sw=width)]


def hl(d, w=4, op=0.45):
    return P(d, stroke='#ffffff', sw=w, extra='stroke-opacity="%s"' % op)


# ----------------------------------------------------------------------------------------------
# Characters. All numbers in px at 100 px per unit, around each part's pivot.
# ----------------------------------------------------------------------------------------------

CHARS = {
    'girl': dict(
        skin='#ffd7b5', skinLine='#d19a72', cheek=BLUSH,
        hair='#c8643b', hairLine='#8c3f22', hairHi='#e08a5c',
        hipY=105, hipHW=32, shHW=35, shY=-80, neckTop=-98, neckHW=10,
        shoulder=(34, -76), armLen=70, armW=13, armOut=9, hand=12,
        legX=14, legW=17, legLen=105, sitKnee=28, sitLen=72, pantsDepth=28,
        headAt=-93, faceRX=56, faceRY=50, eyesY=-46, eyeDX=20, mouthY=-22,
        shirt='#fffaf0', shirtLine='#d8c9b4', sleeve='#fffaf0', sleeveLine='#d8c9b4', sleeveLen=26,
        sock='#ffffff', sockLine='#d8c9b4', shoe='#e85d75', shoeLine='#a8384f',
        lashes=True,
    ),
    'boy': dict(
        skin='#9a5f3c', skinLine='#6a3b22', cheek='#e0707a',
        hair='#3a2a2e', hairLine='#1f1418', hairHi='#5a4448',
        hipY=105, hipHW=33, shHW=36, shY=-80, neckTop=-98, neckHW=11,
        shoulder=(35, -76), armLen=70, armW=14, armOut=9, hand=12.5,
        legX=14, legW=18, legLen=105, sitKnee=28, sitLen=72, pantsDepth=28,
        headAt=-93, faceRX=55, faceRY=49, eyesY=-46, eyeDX=20, mouthY=-22,
        shirt='#fffaf0', shirtLine='#d8c9b4', sleeve='#fffaf0', sleeveLine='#d8c9b4', sleeveLen=26,
        sock='#ffffff', sockLine='#d8c9b4', shoe='#3f8fd0', shoeLine='#245f92',
        lashes=False,
    ),
    'grandmother': dict(
        skin='#f7d2bd', skinLine='#c9957a', cheek='#f59aa8',
        hair='#eeeaf2', hairLine='#a99fb5', hairHi='#ffffff',
        hipY=103, hipHW=37, shHW=38, shY=-78, neckTop=-96, neckHW=11,
        shoulder=(37, -74), armLen=68, armW=14, armOut=10, hand=12.5,
        legX=15, legW=18, legLen=103, sitKnee=28, sitLen=84, pantsDepth=28,
        headAt=-91, faceRX=54, faceRY=49, eyesY=-45, eyeDX=20, mouthY=-22,
        shirt='#fdf3e3', shirtLine='#cfb79a', sleeve='#b9a3d9', sleeveLine='#7d66a8', sleeveLen=56,
        sock='#f1cdb8', sockLine='#c9957a', shoe='#8a5a3c', shoeLine='#5c3a25',
        lashes=False,
    ),
    'toddler': dict(
        skin='#e9b98a', skinLine='#b07d52', cheek='#ff8f9f',
        hair='#4a3426', hairLine='#2b1d14', hairHi='#6e5040',
        hipY=62, hipHW=30, shHW=29, shY=-50, neckTop=-62, neckHW=10,
        shoulder=(28, -46), armLen=40, armW=13, armOut=6, hand=10.5,
        legX=12, legW=18, legLen=62, sitKnee=20, sitLen=50, pantsDepth=20,
        headAt=-57, faceRX=52, faceRY=46, eyesY=-42, eyeDX=18, mouthY=-20,
        shirt='#fff4c2', shirtLine='#d8b85a', sleeve='#ffd86b', sleeveLine='#c8a030', sleeveLen=18,
        sock='#ffffff', sockLine='#d8c9b4', shoe='#7fd1b9', shoeLine='#3f9c82',
        lashes=False,
    ),
}


def torso(c):
    hw, sh, hip = c['shHW'], c['shY'], c['hipHW']
    nt, nw = c['neckTop'], c['neckHW']
    body = []
    # The neck goes under the head's chin; the shirt's collar covers its foot.
    body.append(R(-nw, nt, 2 * nw, -nt + sh + 14, nw * 0.8, c['skin'], c['skinLine']))
    d = ('M%s 10 Q%s -30 %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Q%s -30 %s 10 Q0 16 %s 10 Z' % (
        f(-hip), f(-hip - 2), f(-hw), f(sh + 18), f(-hw - 1), f(sh - 2), f(-hw + 18), f(sh - 4),
        f(hw - 18), f(sh - 4), f(hw + 1), f(sh - 2), f(hw), f(sh + 18), f(hip + 2), f(hip), f(-hip)))
    body.append(P(d, c['shirt'], c['shirtLine']))
    # A round collar opening around the neck.
    body.append(P('M%s %s Q0 %s %s %s' % (f(-nw - 5), f(sh - 4), f(sh + 10), f(nw + 5), f(sh - 4)),
                  c['skin'], c['shirtLine'], 3))
    return body


def arm(c, side):
    """side -1: the arm on the left of the picture; +1 on the right. Pivot at the shoulder joint."""
    L, w, out = c['armLen'], c['armW'], c['armOut'] * side
    wx, wy = out, L
    body = capsule(0, 0, wx, wy, w, c['skin'], c['skinLine'])
    # Elbow crease, a faint hint of the bend halfway down.
    sl = c['sleeveLen']
    if sl < L - 10:
        pass
    # The sleeve covers the joint: round at the shoulder (centred on the pivot, so a turn keeps the
    # shoulder where it is) and a little bell where it ends.
    t = min(sl / L, 0.92)
    ex, ey = wx * t, wy * t
    sw = w / 2 + 5 if sl < 40 else w / 2 + 3
    top = w / 2 + 6
    d = ('M%s %s A%s %s 0 0 1 %s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(-top), f(0), f(top), f(top), f(top), f(0),
        f(ex + sw * side * 0 + sw), f(ey),
        f(ex + sw), f(ey + 6), f(ex), f(ey + 5),
        f(ex - sw), f(ey + 6), f(ex - sw), f(ey)))
    body.append(P(d, c['sleeve'], c['sleeveLine']))
    if sl >= 40:  # a long sleeve ends in a cuff
        body.append(P('M%s %s Q%s %s %s %s' % (f(ex - sw + 1), f(ey - 5), f(ex), f(ey - 2), f(ex + sw - 1), f(ey - 5)),
                      stroke=c['sleeveLine'], sw=2.5))
    body.append(hl('M%s %s Q%s %s %s %s' % (f(-top * 0.5 * -side), f(-top * 0.55), f(-top * 0.85 * -side), f(-1), f(-top * 0.7 * -side + 0), f(top * 0.9)), 3.5, 0.5))
    pad = w / 2 + W + 8
    box = (min(-top, wx - pad) - 4, -top - 4, max(top, wx + pad) + 4, wy + pad)
    return box, body


def hand(c, side):
    """A round mitten hand hanging from the wrist, palm to the viewer, fingers down, thumb towards
    the body. Pivot at the palm's centre, where held things sit."""
    r = c['hand']
    th = -side
    tx, ty = th * r * 0.78, r * 0.05
    body = [E(tx, ty, r * 0.36, r * 0.6, c['skin'], c['skinLine'], extra='transform="rotate(%s %s %s)"' % (f(-th * 28), f(tx), f(ty)))]
    body.append(P(pth(('M', -r * 0.88, -r * 0.3), ('Q', -r * 0.9, -r * 1.02, 0, -r * 1.02), ('Q', r * 0.9, -r * 1.02, r * 0.88, -r * 0.3),
                      ('L', r * 0.86, r * 0.45), ('Q', r * 0.84, r * 1.05, 0, r * 1.05), ('Q', -r * 0.84, r * 1.05, -r * 0.86, r * 0.45), 'Z'),
                  c['skin'], c['skinLine']))
    for k in (-0.28, 0.22):
        x = (k - th * 0.12) * r
        body.append(P('M%s %s L%s %s' % (f(x), f(r * 0.5), f(x), f(r * 0.88)), stroke=c['skinLine'], sw=2))
    m = r * 1.6 + 4
    return (-m, -m, m, m), body


def legs(c):
    x, w, L = c['legX'], c['legW'], c['legLen']
    sy = L - 9
    body = []
    for s in (-1, 1):
        body += capsule(s * x, -2, s * (x + 1), sy - 6, w, c['skin'], c['skinLine'])
    for s in (-1, 1):
        if c['sock'] != c['skin']:
            top = sy - (L * 0.22 if c['hipY'] > 80 else L * 0.2)
            if c['sock'] == c['skin'] or c is CHARS['grandmother']:
                top = -2  # stockings up to the hip
            body += capsule(s * x, top, s * (x + 1), sy - 6, w, c['sock'], c['sockLine'])
            if c is not CHARS['grandmother']:
                body.append(P('M%s %s L%s %s' % (f(s * x - w / 2 - 1), f(top + 4), f(s * x + w / 2 + 1), f(top + 4)), stroke=c['sockLine'], sw=2))
    for s in (-1, 1):
        body += shoe(c, s * (x + 3), sy, w)
    return (-x - w - 12, -8, x + w + 12, L + 3), body


def shoe(c, cx, cy, w):
    rx, ry = w * 0.9 + 1, 9
    body = [P('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(cx - rx), f(cy + ry), f(cx - rx - 1), f(cy - ry - 2), f(cx), f(cy - ry - 1), f(cx + rx + 1), f(cy - ry - 2),
        f(cx + rx), f(cy + ry), f(cx + rx * 0.5), f(cy + ry + 1.5), f(cx), f(cy + ry + 1), f(cx - rx * 0.5), f(cy + ry + 1.5),
        f(cx - rx), f(cy + ry)), c['shoe'], c['shoeLine'])]
    body.append(E(cx - rx * 0.3, cy - ry * 0.35, rx * 0.35, ry * 0.28, '#ffffff', extra='fill-opacity="0.45"'))
    return body


def legs_sitting(c):
    """Seen from the front while seated: the thighs come towards us (short), the knees a little apart,
    the shins hanging over the seat's edge with the feet turned out. Pivot at the hips' centre."""
    x, w, K, L = c['legX'], c['legW'], c['sitKnee'], c['sitLen']
    gm = c is CHARS['grandmother']
    thigh, thighLine = (c['sock'], c['sockLine']) if gm else (c['skin'], c['skinLine'])
    sy = L - 9
    kx, ax = x + 3, x + 7
    body = []
    for s in (-1, 1):
        body.append(R(s * kx - w / 2 - 3, -4, w + 6, K + 2, (w + 6) / 2, thigh, thighLine))
    for s in (-1, 1):
        body += capsule(s * kx, K, s * ax, sy - 6, w - 1, c['skin'], c['skinLine'])
        if c['sock'] != c['skin']:
            top = K if gm else sy - (L - K) * 0.42
            body += capsule(s * (kx + (ax - kx) * (0 if gm else 0.58)), top, s * ax, sy - 6, w - 1, c['sock'], c['sockLine'])
            if not gm:
                body.append(P('M%s %s L%s %s' % (f(s * (kx + 2.3) - w / 2), f(top + 4), f(s * (kx + 2.3) + w / 2 + 1), f(top + 4)), stroke=c['sockLine'], sw=2))
        body.append(E(s * kx, K, w / 2 + 3, w / 2 + 1, thigh, thighLine))
        body.append(P('M%s %s q%s -3 %s 0' % (f(s * kx - 4), f(K + 1), f(4), f(8)), stroke=thighLine, sw=2))
    for s in (-1, 1):
        body += shoe(c, s * (ax + 4), sy, w)
    return (-ax - w - 14, -8, ax + w + 14, L + 3), body


def pants(c, fill, line, deco=None):
    hip, x, w = c['hipHW'], c['legX'], c['legW']
    depth = c['pantsDepth']
    o = w / 2 + 4  # the leg opening's half width
    d = ('M%s -6 L%s -6 Q%s 8 %s %s Q%s %s %s %s L%s %s Q%s %s %s %s L0 %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Q%s 8 %s -6 Z' % (
        f(-hip - 1), f(hip + 1), f(hip + 2), f(x + o), f(depth - 4), f(x + o), f(depth), f(x + o - 4), f(depth),
        f(x - o + 3), f(depth), f(x - o), f(depth), f(x - o), f(depth - 4), f(depth * 0.45),
        f(-(x - o)), f(depth - 4), f(-(x - o)), f(depth), f(-(x - o + 3)), f(depth), f(-(x + o - 4)), f(depth),
        f(-(x + o)), f(depth), f(-(x + o)), f(depth - 4), f(-hip - 2), f(-hip - 1)))
    body = [P(d, fill, line)]
    body.append(P('M%s 0 L%s 0' % (f(-hip + 2), f(hip - 2)), stroke=line, sw=2.5))
    if deco:
        body += deco
    return (-hip - 8, -12, hip + 8, depth + 6), body


def dress_girl(c, fill, line, trim, deco):
    """A sleeveless pinafore over the blouse; the arms' sleeves stay the blouse's."""
    sh, hip = c['shY'], c['hipHW']
    top = sh + 10
    body = []
    # straps over the shoulders
    for s in (-1, 1):
        d = 'M%s %s L%s %s' % (f(s * 17), f(top + 4), f(s * 20), f(sh - 2))
        body += [P(d, stroke=line, sw=9 + 2 * W), P(d, stroke=fill, sw=9)]
    d = ('M%s %s Q0 %s %s %s L%s -24 Q%s 8 %s 38 Q%s 50 %s 49 Q0 55 %s 49 Q%s 50 %s 38 Q%s 8 %s -24 Z' % (
        f(-hip + 5), f(top), f(top + 6), f(hip - 5), f(top), f(hip - 1), f(hip + 14), f(hip + 19), f(hip + 19), f(hip + 8),
        f(-hip - 8), f(-hip - 19), f(-hip - 19), f(-hip - 14), f(-hip + 1)))
    body.append(P(d, fill, line))
    body.append(P('M%s 40 Q0 47 %s 40' % (f(-hip - 16), f(hip + 16)), stroke=trim, sw=3.5))
    body.append(P('M%s -24 Q0 -20 %s -24' % (f(-hip + 1), f(hip - 1)), stroke=line, sw=2.5))
    body += deco
    body.append(hl('M%s %s Q%s 0 %s 36' % (f(-hip + 10), f(top + 14), f(-hip - 2), f(-hip - 9)), 4, 0.4))
    return (-hip - 26, sh - 10, hip + 26, 66), body


def dress_long(c, fill, line, trim, deco):
    """The grandmother's long pinafore dress, to mid-shin."""
    sh, hip = c['shY'], c['hipHW']
    top = sh + 10
    body = []
    for s in (-1, 1):
        d = 'M%s %s L%s %s' % (f(s * 18), f(top + 4), f(s * 22), f(sh - 2))
        body += [P(d, stroke=line, sw=10 + 2 * W), P(d, stroke=fill, sw=10)]
    hem = 70
    d = ('M%s %s Q0 %s %s %s L%s -20 Q%s 20 %s %s Q%s %s %s %s Q0 %s %s %s Q%s %s %s %s Q%s 20 %s -20 Z' % (
        f(-hip + 6), f(top), f(top + 6), f(hip - 6), f(top), f(hip), f(hip + 10), f(hip + 14), f(hem - 8),
        f(hip + 14), f(hem), f(hip + 4), f(hem), f(hem + 4), f(-hip - 4), f(hem), f(-hip - 14), f(hem), f(-hip - 14), f(hem - 8),
        f(-hip - 10), f(-hip)))
    body.append(P(d, fill, line))
    body.append(P('M%s %s Q0 %s %s %s' % (f(-hip - 12), f(hem - 6), f(hem - 2), f(hip + 12), f(hem - 6)), stroke=trim, sw=3.5))
    body += deco
    body.append(hl('M%s %s Q%s 10 %s 50' % (f(-hip + 10), f(top + 14), f(-hip - 2), f(-hip - 6)), 4, 0.4))
    return (-hip - 22, sh - 10, hip + 22, hem + 10), body


def shirt_boy(c, fill, line, deco):
    """A t-shirt's body over the white undershirt: the sleeves are the arms' own (a raglan look)."""
    hw, sh, hip = c['shHW'], c['shY'], c['hipHW']
    d = ('M%s 12 Q%s -30 %s %s Q%s %s %s %s Q0 %s %s %s Q%s %s %s %s Q%s -30 %s 12 Q0 18 %s 12 Z' % (
        f(-hip - 3), f(-hip - 4), f(-hw - 1), f(sh + 16), f(-hw - 2), f(sh - 3), f(-13), f(sh - 5),
        f(sh + 8), f(13), f(sh - 5), f(hw + 2), f(sh - 3), f(hw + 1), f(sh + 16), f(hip + 4), f(hip + 3), f(-hip - 3)))
    body = [P(d, fill, line)]
    body.append(P('M%s %s Q0 %s %s %s' % (f(-13), f(sh - 5), f(sh + 8), f(13), f(sh - 5)), stroke=line, sw=3))
    body.append(P('M%s 6 Q0 11 %s 6' % (f(-hip), f(hip)), stroke=line, sw=2.5))
    body += deco
    body.append(hl('M%s %s Q%s -30 %s 0' % (f(-hw + 8), f(sh + 14), f(-hip + 2), f(-hip + 4)), 4, 0.4))
    return (-hw - 10, sh - 12, hw + 10, 24), body


def romper(c, fill, line, deco):
    """The toddler's dungarees: a bib with straps and short legs (worn over the bloomers)."""
    sh, hip, x, w = c['shY'], c['hipHW'], c['legX'], c['legW']
    body = []
    top = sh + 16
    for s in (-1, 1):
        d = 'M%s %s L%s %s' % (f(s * 13), f(top + 2), f(s * 17), f(sh - 1))
        body += [P(d, stroke=line, sw=8 + 2 * W), P(d, stroke=fill, sw=8)]
    depth = c['pantsDepth'] + 4
    o = w / 2 + 6
    xo, xi = x + o, x - o
    d = pth(('M', -17, top), ('L', 17, top), ('L', 19, -14), ('Q', hip + 2, -8, hip + 2, 4),
            ('Q', xo + 1, depth * 0.4, xo + 1, depth - 4), ('Q', xo + 1, depth, xo - 3, depth), ('L', xi + 3, depth),
            ('Q', xi, depth, xi, depth - 4), ('L', 0, depth * 0.5), ('L', -xi, depth - 4), ('Q', -xi, depth, -xi - 3, depth),
            ('L', -xo + 3, depth), ('Q', -xo - 1, depth, -xo - 1, depth - 4), ('Q', -xo - 1, depth * 0.4, -hip - 2, 4),
            ('Q', -hip - 2, -8, -19, -14), 'Z')
    body.append(P(d, fill, line))
    body.append(R(-10, top + 7, 20, 15, 5, 'none', line, 2.5))
    for s in (-1, 1):
        body.append(C(s * 13, top + 3, 2.6, '#ffffff', line, 1.5))
    body += deco
    body.append(hl('M%s %s L%s %s' % (f(-13), f(top + 6), f(-15), f(-12)), 3.5, 0.4))
    return (-hip - 10, sh - 10, hip + 10, depth + 8), body


def face_base(c):
    rx, ry = c['faceRX'], c['faceRY']
    return [E(0, -ry, rx, ry, c['skin'], c['skinLine'])]


def ears(c, dy=0):
    rx = c['faceRX']
    return [C(s * (rx - 1), -c['faceRY'] + 4 + dy, 10, c['skin'], c['skinLine']) for s in (-1, 1)] + \
           [P('M%s %s q%s 4 0 8' % (f(s * (rx + 1)), f(-c['faceRY'] + 0 + dy), f(s * 4)), stroke=c['skinLine'], sw=2) for s in (-1, 1)]


def cheeks(c, y=None):
    y = y if y is not None else c['eyesY'] + 18
    return [E(s * (c['eyeDX'] + 15), y, 9, 6.5, c['cheek'], extra='fill-opacity="0.55"') for s in (-1, 1)]


def nose(c):
    y = c['eyesY'] + 12
    return [P('M-3 %s Q0 %s 3 %s' % (f(y), f(y + 4), f(y)), stroke=c['skinLine'], sw=2.6)]


def brows(c, lift=18, color=None, w=3.2, tilt=1.5):
    y = c['eyesY'] - lift
    col = color or c['hairLine']
    return [P('M%s %s Q%s %s %s %s' % (f(s * (c['eyeDX'] - 8)), f(y + tilt), f(s * c['eyeDX']), f(y - 3), f(s * (c['eyeDX'] + 8)), f(y + tilt)),
              stroke=col, sw=w) for s in (-1, 1)]


def head_girl(c):
    rx, ry = c['faceRX'], c['faceRY']
    hair, hl_, hi = c['hair'], c['hairLine'], c['hairHi']
    b = []
    # pigtails behind the head, tied with coral bobbles
    for s in (-1, 1):
        b.append(P('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            f(s * 44), f(-84), f(s * 92), f(-96), f(s * 88), f(-52), f(s * 84), f(-26), f(s * 62), f(-34),
            f(s * 48), f(-50), f(s * 44), f(-84)), hair, hl_))
        b.append(P('M%s %s Q%s %s %s %s' % (f(s * 70), f(-78), f(s * 84), f(-64), f(s * 76), f(-44)), stroke=hl_, sw=2.2))
    # the back of the hair, a round cap a little larger than the face
    b.append(E(0, -ry - 8, rx + 6, ry - 2, hair, hl_))
    b += ears(c, 6)
    b += face_base(c)
    # fringe: a soft wave over the forehead, falling in front of the face's top
    top = -ry * 2 - 12
    d = ('M%s %s Q%s %s 0 %s Q%s %s %s %s '
         'Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z') % (
        f(-rx - 4), f(-ry + 6), f(-rx - 6), f(top + 4), f(top), f(rx + 6), f(top + 4), f(rx + 4), f(-ry + 6),
        f(rx - 2), f(-ry - 22), f(rx - 16), f(-ry - 24),
        f(rx - 24), f(-ry - 38), f(18), f(-ry - 32),
        f(0), f(-ry - 42), f(-14), f(-ry - 30),
        f(-rx + 18), f(-ry - 40), f(-rx + 12), f(-ry - 22),
        f(-rx + 2), f(-ry - 18), f(-rx - 4), f(-ry + 6))
    b.append(P(d, hair, hl_))
    b.append(hl('M%s %s Q%s %s %s %s' % (f(-rx + 12), f(-ry - 34), f(-16), f(top - 0), f(12), f(top + 4)), 5, 0.35))
    # bobbles where the pigtails are tied
    for s in (-1, 1):
        b.append(C(s * 50, -80, 7, '#f2735a', '#c4523c', 2.5))
    b += brows(c, 17)
    b += nose(c) + cheeks(c)
    return (-100, top - 10, 100, 8), b


def head_boy(c):
    rx, ry = c['faceRX'], c['faceRY']
    hair, hl_, hi = c['hair'], c['hairLine'], c['hairHi']
    b = []
    b += ears(c, 6)
    b += face_base(c)
    top = -ry * 2 - 10
    # short curls: a cap of bumps over the top of the head
    bumps = [(-rx + 4, -ry - 6, 15), (-rx + 14, -ry - 28, 17), (-24, -ry * 2 + 2, 18), (2, -ry * 2 - 2, 19),
             (28, -ry * 2 + 2, 18), (rx - 14, -ry - 28, 17), (rx - 4, -ry - 6, 15)]
    d_cap = ('M%s %s Q%s %s 0 %s Q%s %s %s %s Q%s %s %s %s Q0 %s %s %s Q%s %s %s %s Z' % (
        f(-rx - 2), f(-ry + 2), f(-rx - 4), f(top + 8), f(top + 4), f(rx + 4), f(top + 8), f(rx + 2), f(-ry + 2),
        f(rx - 6), f(-ry - 10), f(rx - 18), f(-ry - 22), f(-ry - 30), f(-rx + 18), f(-ry - 22), f(-rx + 6), f(-ry - 10), f(-rx - 2), f(-ry + 2)))
    for (x, y, r) in bumps:
        b.append(C(x, y, r, hair, hl_))
    b.append(P(d_cap, hair))
    for (x, y, r) in bumps:  # curls over the forehead line, inner swirls
        pass
    # a shine on three curls, away from the brows
    for (x, y) in [(-28, -ry - 38), (4, -ry * 2 - 4), (30, -ry - 38)]:
        b.append(P('M%s %s a7 7 0 0 1 9 -3' % (f(x), f(y)), stroke=hi, sw=3))
    b += brows(c, 17, w=4)
    b += nose(c) + cheeks(c)
    return (-rx - 20, top - 16, rx + 20, 8), b


def head_grandmother(c):
    rx, ry = c['faceRX'], c['faceRY']
    hair, hl_, hi = c['hair'], c['hairLine'], c['hairHi']
    b = []
    top = -ry * 2 - 6
    # the bun on top
    b.append(C(0, top - 14, 22, hair, hl_))
    b.append(P('M-12 %s Q0 %s 12 %s' % (f(top - 22), f(top - 30), f(top - 22)), stroke=hl_, sw=2.2))
    # hair volume at the sides and back
    b.append(E(0, -ry - 12, rx + 10, ry - 4, hair, hl_))
    b += ears(c, 10)
    # pearl earrings
    for s in (-1, 1):
        b.append(C(s * (rx + 1), -ry + 20, 3.5, '#ffffff', '#b8aeb8', 1.5))
    b += face_base(c)
    # swept-back waves over the forehead
    d = ('M%s %s Q%s %s 0 %s Q%s %s %s %s Q%s %s %s %s Q%s %s 0 %s Q%s %s %s %s Q%s %s %s %s Z' % (
        f(-rx - 6), f(-ry + 2), f(-rx - 8), f(top), f(top - 2), f(rx + 8), f(top), f(rx + 6), f(-ry + 2),
        f(rx - 4), f(-ry - 26), f(16), f(-ry - 32), f(4), f(-ry - 40), f(-ry - 32),
        f(-16), f(-ry - 40), f(-rx + 10), f(-ry - 28), f(-rx), f(-ry - 20), f(-rx - 6), f(-ry + 2)))
    b.append(P(d, hair, hl_))
    b.append(P('M%s %s Q%s %s %s %s' % (f(-rx + 10), f(-ry - 22), f(-30), f(top + 8), f(-6), f(top + 4)), stroke=hl_, sw=2.2))
    b.append(P('M%s %s Q%s %s %s %s' % (f(rx - 10), f(-ry - 22), f(30), f(top + 8), f(8), f(top + 4)), stroke=hl_, sw=2.2))
    b += brows(c, 16, color='#a99fb5', w=3.4)
    # smile lines at the eyes' outer corners
    ey, ex = c['eyesY'], c['eyeDX']
    for s in (-1, 1):
        b.append(P('M%s %s q%s 2 %s 6' % (f(s * (ex + 13)), f(ey - 3), f(s * 4), f(s * 3)), stroke=c['skinLine'], sw=2))
    b += nose(c) + cheeks(c)
    return (-rx - 18, top - 40, rx + 18, 8), b


def head_toddler(c):
    rx, ry = c['faceRX'], c['faceRY']
    hair, hl_, hi = c['hair'], c['hairLine'], c['hairHi']
    b = []
    b += ears(c, 4)
    b += face_base(c)
    top = -ry * 2
    # a little cap of hair and one curl on top
    d = ('M%s %s Q%s %s 0 %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q0 %s %s %s Q%s %s %s %s Z' % (
        f(-rx + 4), f(-ry - 14), f(-rx + 8), f(top - 2), f(top - 3), f(rx - 8), f(top - 2), f(rx - 4), f(-ry - 14),
        f(rx - 14), f(-ry - 22), f(rx - 24), f(-ry - 20), f(16), f(-ry - 30), f(6), f(-ry - 26), f(-ry - 32), f(-8), f(-ry - 26),
        f(-rx + 16), f(-ry - 22), f(-rx + 4), f(-ry - 14)))
    b.append(P(d, hair, hl_))
    b.append(hl('M%s %s Q%s %s %s %s' % (f(-rx + 14), f(-ry - 18), f(-rx + 24), f(top + 6), f(-8), f(top + 2)), 4, 0.3))
    b.append(P('M-2 %s Q-8 %s 2 %s Q12 %s 6 %s' % (f(top - 1), f(top - 14), f(top - 18), f(top - 14), f(top - 6)), stroke=hl_, sw=W + 3))
    b.append(P('M-2 %s Q-8 %s 2 %s Q12 %s 6 %s' % (f(top - 1), f(top - 14), f(top - 18), f(top - 14), f(top - 6)), stroke=hair, sw=3.5))
    b += brows(c, 15, w=2.8)
    b += nose(c) + cheeks(c, c['eyesY'] + 17)
    return (-rx - 16, top - 26, rx + 16, 8), b


def eyes(c):
    dx = c['eyeDX']
    b = []
    for s in (-1, 1):
        b.append(E(s * dx, 0, 7.5, 9.5, PLUM))
        b.append(C(s * dx + 2.6, -3.4, 3, '#ffffff'))
        b.append(C(s * dx - 2.2, 3.6, 1.4, '#ffffff', extra='fill-opacity="0.8"'))
        if c['lashes']:
            b.append(P('M%s -6 q%s -2 %s -6' % (f(s * (dx + 6)), f(s * 3), f(s * 5)), stroke=PLUM, sw=2.4))
    return (-dx - 16, -16, dx + 16, 14), b


def eyelids(c):
    dx = c['eyeDX']
    b = []
    for s in (-1, 1):
        b.append(E(s * dx, -0.5, 10.5, 12.5, c['skin']))
        if c['lashes']:  # skin over the open eye's lash too, so nothing of it shows past the lid
            b.append(P('M%s -6 q%s -2 %s -6' % (f(s * (dx + 6)), f(s * 3), f(s * 5)), stroke=c['skin'], sw=5))
        b.append(P('M%s 0 Q%s 7 %s 0' % (f(s * dx - 8), f(s * dx), f(s * dx + 8)), stroke=PLUM, sw=WF))
        if c['lashes']:
            b.append(P('M%s 1 q%s 1 %s 4' % (f(s * (dx + 7)), f(s * 2), f(s * 4)), stroke=PLUM, sw=2.2))
    return (-dx - 16, -16, dx + 16, 14), b


def mouth_closed(c):
    return (-14, -8, 14, 10), [P('M-9 -1.5 Q0 7.5 9 -1.5', stroke=PLUM, sw=WF + 0.3)]


def mouth_open(c):
    b = [P('M-9 -4 Q0 -6 9 -4 Q10 8 0 9 Q-10 8 -9 -4 Z', '#a83a4a', PLUM, 2.6),
         P('M-5.5 6 Q0 1 5.5 6 Q0 9.5 -5.5 6 Z', '#f2737a'),
         P('M-6 -3.6 Q0 -4.8 6 -3.6 L5 -1.8 Q0 -2.6 -5 -1.8 Z', '#ffffff')]
    return (-14, -10, 14, 13), b


def shadow():
    return (-64, -14, 64, 14), [E(0, 0, 58, 9, PLUM, extra='fill-opacity="0.14"')]


def dots(color, pts, r=3.2):
    return [C(x, y, r, color) for (x, y) in pts]


def flower(x, y, petal, centre, r=4):
    out = [C(x + dx * r, y + dy * r, r * 0.8, petal) for (dx, dy) in ((0, -1), (0.95, -0.3), (0.6, 0.8), (-0.6, 0.8), (-0.95, -0.3))]
    out.append(C(x, y, r * 0.6, centre))
    return out


def build_characters():
    for name, c in CHARS.items():
        base = 'characters/%s/' % name
        h = c['hipY']
        note = '%s: %s' % (name, '%s')
        write(base + 'torso.svg', 'The %s\'s body under the clothes; pivot at the hips\' centre, where the legs meet it (world y %s above the feet).' % (name, f(h / 100)), (-c['shHW'] - 10, c['neckTop'] - 6, c['shHW'] + 10, 20), torso(c))
        for side, word in ((-1, 'left'), (1, 'right')):
            box, b = arm(c, side)
            write(base + 'arm_%s.svg' % word, 'The %s\'s arm on the %s of the picture, with its sleeve; pivot at the shoulder joint (the centre of the round sleeve top).' % (name, word), box, b)
            box, b = hand(c, side)
            write(base + 'hand_%s.svg' % word, 'The %s\'s %s hand (on the %s of the picture), thumb towards the body; pivot at the palm\'s centre, where held things sit.' % (name, word, word), box, b)
        box, b = legs(c)
        write(base + 'legs.svg', 'The %s\'s legs standing; pivot at the hips\' centre, the soles %s below it.' % (name, f(c['legLen'] / 100)), box, b)
        box, b = legs_sitting(c)
        write(base + 'legs_sitting.svg', 'The %s\'s legs seated, seen from the front (thighs towards us, shins hanging); pivot at the hips\' centre.' % name, box, b)
        box, b = {'girl': head_girl, 'boy': head_boy, 'grandmother': head_grandmother, 'toddler': head_toddler}[name](c)
        write(base + 'head.svg', 'The %s\'s head with hair, brows, nose and cheeks (eyes and mouth are their own parts); pivot at the chin, where the neck joins.' % name, box, b)
        box, b = eyes(c)
        write(base + 'eyes.svg', 'The %s\'s open eyes; pivot midway between them.' % name, box, b)
        box, b = eyelids(c)
        write(base + 'eyelids.svg', 'The %s\'s eyelids: shut eyes drawn over the open ones (same canvas and pivot as eyes.svg).' % name, box, b)
        box, b = mouth_closed(c)
        write(base + 'mouth_closed.svg', 'The %s\'s closed, smiling mouth; pivot at its centre.' % name, box, b)
        box, b = mouth_open(c)
        write(base + 'mouth_open.svg', 'The %s\'s open, chewing mouth (same pivot as mouth_closed.svg).' % name, box, b)

    g = CHARS['girl']
    box, b = dress_girl(g, '#f2735a', '#c4523c', '#ffd0c4', [C(-10, -4, 3, '#ffffff', '#c4523c', 1.5), C(10, -4, 3, '#ffffff', '#c4523c', 1.5)])
    write('characters/girl/dress_1.svg', 'The girl\'s coral pinafore; pivot at the hips\' centre, like the torso.', box, b)
    box, b = dress_girl(g, '#f9c74f', '#c8952a', '#ffffff',
                        dots('#ffffff', [(-18, -40), (6, -52), (16, -30), (-6, -20), (-28, 8), (-8, 12), (14, 6), (34, 24), (-40, 36), (-18, 34), (6, 36), (26, 44)], 3.4))
    write('characters/girl/dress_2.svg', 'The girl\'s sunflower pinafore with white dots; pivot at the hips\' centre.', box, b)
    box, b = dress_girl(g, '#7fd1b9', '#3f9c82', '#ffffff', flower(-18, 24, '#ffffff', '#f9c74f', 4.5) + flower(20, 12, '#ffffff', '#f9c74f', 4.5) + flower(0, 40, '#ffffff', '#f9c74f', 4))
    write('characters/girl/dress_3.svg', 'The girl\'s mint pinafore with daisies; pivot at the hips\' centre.', box, b)
    box, b = pants(g, '#b8a1e3', '#7d62b5')
    write('characters/girl/pants_1.svg', 'The girl\'s lavender shorts; pivot at the hips\' centre.', box, b)
    box, b = pants(g, '#5fb2dc', '#2f7fa3')
    write('characters/girl/pants_2.svg', 'The girl\'s sky-blue shorts; pivot at the hips\' centre.', box, b)

    bo = CHARS['boy']
    box, b = shirt_boy(bo, '#3fb8af', '#2a8079', [C(0, -40, 11, '#f9c74f', '#c8952a', 2.5), P('M-6 -42 q6 8 12 0', stroke='#c8952a', sw=2)])
    write('characters/boy/shirt_1.svg', 'The boy\'s teal t-shirt with a sun badge (its sleeves are the arms\' own); pivot at the hips\' centre.', box, b)
    box, b = shirt_boy(bo, '#f2735a', '#c4523c', [P('M%s %s L%s %s' % (-w, y, w, y), stroke='#ffd0c4', sw=6) for (y, w) in ((-52, 33), (-32, 31.5), (-12, 31.5))])
    write('characters/boy/shirt_2.svg', 'The boy\'s tomato t-shirt with stripes; pivot at the hips\' centre.', box, b)
    box, b = shirt_boy(bo, '#f9c74f', '#c8952a', [P('M0 -54 L5 -44 L16 -43 L8 -35 L10 -24 L0 -29 L-10 -24 L-8 -35 L-16 -43 L-5 -44 Z', '#ffffff', '#c8952a', 2.2)])
    write('characters/boy/shirt_3.svg', 'The boy\'s sunflower t-shirt with a star; pivot at the hips\' centre.', box, b)
    box, b = pants(bo, '#4f5d9a', '#323d70')
    write('characters/boy/pants_1.svg', 'The boy\'s navy shorts; pivot at the hips\' centre.', box, b)
    box, b = pants(bo, '#c9a26b', '#8f6d3e')
    write('characters/boy/pants_2.svg', 'The boy\'s sand shorts; pivot at the hips\' centre.', box, b)

    gm = CHARS['grandmother']
    box, b = dress_long(gm, '#a0527a', '#6e3152', '#f5c2d8', flower(-20, -10, '#f5c2d8', '#f9c74f', 4) + flower(18, 14, '#f5c2d8', '#f9c74f', 4) + flower(-14, 44, '#f5c2d8', '#f9c74f', 4) + flower(26, 58, '#f5c2d8', '#f9c74f', 4))
    write('characters/grandmother/dress_1.svg', 'The grandmother\'s plum dress with small flowers, below the knee; pivot at the hips\' centre.', box, b)
    apron = [P('M-24 -22 Q0 -18 24 -22 L28 52 Q0 60 -28 52 Z', '#ffffff', '#b8b0a8', 2.5),
             R(-12, 10, 24, 16, 5, 'none', '#b8b0a8', 2.2), P('M-30 -22 Q0 -16 30 -22', stroke='#b8b0a8', sw=4)]
    box, b = dress_long(gm, '#3fb8af', '#2a8079', '#bff0ea', apron)
    write('characters/grandmother/dress_2.svg', 'The grandmother\'s teal dress with a white apron; pivot at the hips\' centre.', box, b)
    box, b = pants(gm, '#8a7fa6', '#5e5478')
    write('characters/grandmother/pants_1.svg', 'The grandmother\'s heather shorts (under her dress); pivot at the hips\' centre.', box, b)
    box, b = pants(gm, '#6d8a5a', '#4b633c')
    write('characters/grandmother/pants_2.svg', 'The grandmother\'s moss shorts (under her dress); pivot at the hips\' centre.', box, b)

    t = CHARS['toddler']
    box, b = romper(t, '#5fb2dc', '#2f7fa3', [])
    write('characters/toddler/dress_1.svg', 'The toddler\'s sky-blue dungarees; pivot at the hips\' centre.', box, b)
    box, b = romper(t, '#ff9fbf', '#d0668c', dots('#ffffff', [(-20, 2), (18, 4), (-6, 14), (22, 18), (-26, 20)], 2.8))
    write('characters/toddler/dress_2.svg', 'The toddler\'s pink dotted dungarees; pivot at the hips\' centre.', box, b)
    box, b = pants(t, '#ffffff', '#c9bfb4')
    write('characters/toddler/pants_1.svg', 'The toddler\'s white bloomers; pivot at the hips\' centre.', box, b)
    box, b = pants(t, '#9ad48a', '#5f9a4f')
    write('characters/toddler/pants_2.svg', 'The toddler\'s green bloomers; pivot at the hips\' centre.', box, b)

    box, b = shadow()
    write('characters/shared/shadow.svg', 'The soft floor shadow every character stands on; pivot at its centre.', box, b)


# ----------------------------------------------------------------------------------------------
# The emoji menu: the faces an emoji choice puts on a character (its eyes, drawn where eyes.svg
# draws them, under the eyelids so a blink still shuts them), and the menu's round buttons.
# ----------------------------------------------------------------------------------------------

EMOJI = ('happy', 'love', 'stars', 'wink', 'surprised')  # the menu's order
SUN, SUN_LINE = '#f9c74f', '#c8952a'
HEART, HEART_LINE = '#ff5d8f', '#c23a63'
MOUTH_IN = '#a83a4a'


def heart(cx, cy, s):
    d = pth(('M', cx, cy + 0.9 * s), ('C', cx - 0.2 * s, cy + 0.7 * s, cx - s, cy + 0.2 * s, cx - s, cy - 0.3 * s),
            ('C', cx - s, cy - 0.8 * s, cx - 0.4 * s, cy - s, cx, cy - 0.55 * s),
            ('C', cx + 0.4 * s, cy - s, cx + s, cy - 0.8 * s, cx + s, cy - 0.3 * s),
            ('C', cx + s, cy + 0.2 * s, cx + 0.2 * s, cy + 0.7 * s, cx, cy + 0.9 * s), 'Z')
    return [P(d, HEART, HEART_LINE, 2), C(cx - 0.4 * s, cy - 0.35 * s, 0.22 * s, '#ffffff', extra='fill-opacity="0.7"')]


def star(cx, cy, r):
    import math
    pts = []
    for k in range(10):
        a = math.radians(-90 + 36 * k)
        rr = r if k % 2 == 0 else r * 0.46
        pts.append(('M' if k == 0 else 'L', cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return [P(pth(*pts, 'Z'), SUN, SUN_LINE, 2)]


def laughing_eye(cx, cy, w, sw):
    return [P('M%s %s Q%s %s %s %s' % (f(cx - w), f(cy + 2), f(cx), f(cy - w), f(cx + w), f(cy + 2)), stroke=PLUM, sw=sw)]


def open_eye(cx, cy, rx, ry, light):
    return [E(cx, cy, rx, ry, PLUM), C(cx + rx * 0.35, cy - ry * 0.36, light, '#ffffff'),
            C(cx - rx * 0.3, cy + ry * 0.38, light * 0.45, '#ffffff', extra='fill-opacity="0.8"')]


def emoji_eyes(c, kind):
    """One face: both eyes of the expression, around the eyes' pivot (the canvas of eyes.svg)."""
    dx = c['eyeDX']
    b = []
    for s in (-1, 1):
        x = s * dx
        if kind == 'happy' or (kind == 'wink' and s > 0):
            b += laughing_eye(x, 0, 8, WF + 0.6)
        elif kind == 'love':
            b += heart(x, 0, 9)
        elif kind == 'stars':
            b += star(x, 0, 9.6)
        elif kind == 'surprised':
            b += open_eye(x, 0, 9, 10.5, 3.6)
        else:  # the wink's open eye, as the character's own
            b += open_eye(x, 0, 7.5, 9.5, 3)
        if c['lashes'] and kind in ('surprised', 'wink') and not (kind == 'wink' and s > 0):
            b.append(P('M%s -6 q%s -2 %s -6' % (f(s * (dx + 7)), f(s * 3), f(s * 5)), stroke=PLUM, sw=2.4))
    return (-dx - 16, -16, dx + 16, 14), b


def emoji_icon(kind):
    """A round emoji button, 0.48 across: a sunflower face with the expression's eyes and a mouth."""
    b = [C(0, 0, 21, SUN, SUN_LINE, 3), hl('M-12 -12 Q-6 -17 1 -17', 3.5, 0.5)]
    for s in (-1, 1):
        x, y = s * 7.5, -4
        if kind == 'happy' or (kind == 'wink' and s > 0):
            b += laughing_eye(x, y, 4.2, 2.6)
        elif kind == 'love':
            b += heart(x, y, 5.2)
        elif kind == 'stars':
            b += star(x, y, 5.8)
        elif kind == 'surprised':
            b.append(E(x, y, 3.4, 4.2, PLUM))
        else:  # the plain face of the emoji button, and the wink's open eye
            b.append(E(x, y, 2.6, 3.4, PLUM))
    if kind in ('happy', 'stars'):
        b.append(P('M-8.5 4 Q0 5 8.5 4 Q8 14 0 14.5 Q-8 14 -8.5 4 Z', MOUTH_IN, PLUM, 2.2))
    elif kind == 'surprised':
        b.append(E(0, 8.5, 3.6, 4.4, MOUTH_IN, PLUM, 2.2))
    elif kind == 'wink':
        b.append(P('M-7 6 Q0 13 7 6', stroke=PLUM, sw=2.6))
        b.append(P('M1 9.2 Q4.5 15 7.5 9.4 Z', '#f2737a', PLUM, 1.8))
    else:
        b.append(P('M-7 6 Q0 13 7 6', stroke=PLUM, sw=2.6))
    return (-24, -24, 24, 24), b


def close_icon():
    """The emoji menu's close button, 0.44 across: a cream chip with a plum cross."""
    b = [C(0, 0, 19, '#fffaf0', '#d8c9b4', 3)]
    b.append(P('M-7 -7 L7 7 M7 -7 L-7 7', stroke=PLUM, sw=4))
    return (-22, -22, 22, 22), b


def build_emoji():
    for name, c in CHARS.items():
        for kind in EMOJI:
            box, b = emoji_eyes(c, kind)
            write('characters/%s/emoji_%s.svg' % (name, kind),
                  'The %s\'s %s eyes, the face an emoji choice puts on; same canvas and pivot as eyes.svg.' % (name, kind), box, b)
    for kind in EMOJI:
        box, b = emoji_icon(kind)
        write('characters/shared/emoji_choice_%s.svg' % kind, 'The emoji menu\'s %s choice; pivot at its centre.' % kind, box, b, centre=True)
    box, b = emoji_icon('plain')
    write('characters/shared/emoji_button.svg', 'The emoji button before any emoji is chosen; pivot at its centre.', box, b, centre=True)
    box, b = close_icon()
    write('characters/shared/emoji_close.svg', 'The emoji menu\'s close button; pivot at its centre.', box, b, centre=True)


if __name__ == '__main__':
    build_characters()
    build_emoji()
    if len(sys.argv) > 1 and sys.argv[1] == 'props':
        import props
        props.build()
