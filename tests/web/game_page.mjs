// Drives the web build in headless Chromium: serves build/web, opens the page as a phone held in
// landscape, and reads the game through the probes it exports (src/app/browser_probe.h).
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.data': 'application/octet-stream' };

// A static server over the build folder, on a free port of this machine only.
export async function serve(folder) {
  const server = createServer(async (request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    try {
      const body = await readFile(join(folder, path));
      response.writeHead(200, { 'Content-Type': TYPES[extname(path)] || 'application/octet-stream' });
      response.end(body);
    } catch {
      response.writeHead(404).end();
    }
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return { url: `http://127.0.0.1:${server.address().port}/playhouse.html`, close: () => server.close() };
}

export async function launch() {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--use-gl=angle', '--use-angle=swiftshader',
           '--enable-unsafe-swiftshader'],
  });
}

// A phone in landscape: small CSS size, twice the pixels, touch first.
export const PHONE = { viewport: { width: 800, height: 400 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };

export class GamePage {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('pageerror', (e) => this.errors.push(String(e)));
    // The page asks for an icon it does not have; every other failed request is a fault.
    page.on('response', (r) => {
      if (r.status() >= 400 && !r.url().endsWith('/favicon.ico')) this.errors.push(`${r.status()} ${r.url()}`);
    });
    page.on('console', (m) => {
      if (m.type() === 'error' && !m.text().startsWith('Failed to load resource')) this.errors.push(m.text());
    });
  }

  async probe(name, ...args) {
    const text = await this.page.evaluate(([fn, a]) => {
      if (typeof Module === 'undefined' || !Module.calledRun || !Module.ccall) return '{}';
      return Module.ccall(fn, 'string', a.map((v) => (typeof v === 'number' ? 'number' : 'string')), a);
    }, [name, args]);
    return JSON.parse(text);
  }
  // The state of the page's sound ("suspended" until a gesture, then "running"), or "none".
  audioState() {
    return this.page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  }
  async scene() { return (await this.probe('playhouse_scene')).scene; }
  object(path) { return this.probe('playhouse_object', path); }
  async pref(key) { return (await this.probe('playhouse_pref', key)).value; }

  async waitFor(what, check, seconds = 30) {
    const end = Date.now() + seconds * 1000;
    let last;
    while (Date.now() < end) {
      last = await check();
      if (last) return last;
      await this.page.waitForTimeout(100);
    }
    throw new Error(`timed out waiting for ${what} (last: ${JSON.stringify(last)})`);
  }
  waitForScene(name, seconds) { return this.waitFor(`scene ${name}`, async () => (await this.scene()) === name, seconds); }
  waitForActive(path, active, seconds) {
    return this.waitFor(`${path} active ${active}`, async () => (await this.object(path)).active === active, seconds);
  }

  // The page point (CSS pixels) of a canvas point given in the game's drawing pixels.
  async toPage(point) {
    const box = await this.page.locator('#canvas').boundingBox();
    return { x: box.x + (point.x * box.width) / point.width, y: box.y + (point.y * box.height) / point.height };
  }
  async pressPoint(path) {
    const p = await this.probe('playhouse_press_point', path);
    if (!p.found) throw new Error(`no object ${path} to press`);
    return this.toPage(p);
  }
  async worldPoint(x, y) { return this.toPage(await this.probe('playhouse_screen_point', x, y)); }

  async tap(path) {
    const p = await this.pressPoint(path);
    await this.page.touchscreen.tap(p.x, p.y);
  }

  // One finger from `from` to `to` (page points), moving in small steps as a child's finger does.
  async touchDrag(from, to, steps = 20) {
    const cdp = await this.page.context().newCDPSession(this.page);
    const at = (p) => [{ x: p.x, y: p.y, id: 1 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(from) });
    for (let i = 1; i <= steps; ++i) {
      const p = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(p) });
      await this.page.waitForTimeout(16);
    }
    await this.page.waitForTimeout(100);
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await cdp.detach();
  }

  async mouseDrag(from, to, steps = 20) {
    await this.page.mouse.move(from.x, from.y);
    await this.page.mouse.down();
    for (let i = 1; i <= steps; ++i) {
      await this.page.mouse.move(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
      await this.page.waitForTimeout(16);
    }
    await this.page.waitForTimeout(100);
    await this.page.mouse.up();
  }
}
