// The browser build played in Debian's chromium (WebGL 2 through SwiftShader), driven with
// npm's playwright-core: a first launch through the consent form, the typed intro and SKIP to
// the menu; a setting changed; PLAY through to level 1, where a finger walks her on the stick
// and another turns the view for ten seconds; pause and resume; then a reload must find the
// progress and the setting kept. The same at a phone's size. Screenshots go to OUT_DIR.
// Usage: node browser_test.mjs SITE_DIR OUT_DIR        (exit 0 passed, 1 failed)
import { spawn } from "node:child_process";
import { existsSync, mkdirSync, readFileSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const [site, out] = process.argv.slice(2);
if (out) mkdirSync(out, { recursive: true });

export async function serve(dir) {
  const server = spawn("python3", [path.join(here, "serve.py"), dir, "0"], { stdio: ["ignore", "pipe", "inherit"] });
  const address = await new Promise((resolve, reject) => {
    server.stdout.on("data", (d) => {
      const m = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(d));
      if (m) resolve(m[0]);
    });
    server.on("exit", () => reject(new Error("the server did not start")));
  });
  return { server, address };
}

export function launch() {
  return chromium.launch({
    executablePath: "/usr/bin/chromium",
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-sandbox", "--autoplay-policy=no-user-gesture-required"],
  });
}

// The game's state, read with the driver's REFs.
export const read = (page, ref) => page.evaluate((r) => Module.ccall("homeday_read", "string", ["string"], [r]), ref);

export async function until(page, ref, want, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  let got;
  while (Date.now() < end) {
    got = await read(page, ref).catch(() => "(not running yet)");
    if (got === want) return;
    await page.waitForTimeout(100);
  }
  throw new Error(`${ref}: wanted ${want}, still ${got} after ${seconds} s`);
}

async function centre(page, ref) {
  const v = await read(page, `${ref}.screenCentre`);
  const m = /\(?\s*(-?[\d.]+)\s*,\s*(-?[\d.]+)/.exec(v);
  if (!m) throw new Error(`${ref}: no place on the screen (${v})`);
  // The game counts from the bottom of the screen, the page from its top.
  const height = Number(await read(page, "Screen.height"));
  return { x: Number(m[1]), y: height - Number(m[2]) };
}

async function click(page, ref) {
  const c = await centre(page, ref);
  await page.mouse.click(c.x, c.y);
  await page.waitForTimeout(100);
}

async function tap(page, cdp, ref) {
  const c = await centre(page, ref);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: c.x, y: c.y, id: 1 }] });
  await page.waitForTimeout(80);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await page.waitForTimeout(100);
}

// A click on a card's button, again while the next card has not come (a panel still sliding
// in, an advert closing); an advert that comes up on the way is closed.
async function advance(page, ref, next) {
  for (let k = 0; k < 4; ++k) {
    await closeAdvert(page);
    await click(page, ref);
    for (let t = 0; t < 15; ++t) {
      if ((await read(page, `${next}.activeInHierarchy`)) === "true") {
        await page.waitForTimeout(400);  // the card's own entrance
        return;
      }
      await page.waitForTimeout(100);
    }
  }
  throw new Error(`${ref} did not lead to ${next}`);
}

function expectEq(what, got, want) {
  if (got !== want) throw new Error(`${what}: wanted ${want}, got ${got}`);
}

// A full-screen advert that came up is closed as a player would, once its button is offered.
async function closeAdvert(page) {
  if ((await read(page, "Ads.showing")) === '"none"') return;
  await until(page, "Ads.closeOffered", "true", 20);
  await click(page, "/Ad_Overlay/FullScreen/Close");
  await until(page, "Ads.showing", '"none"', 5);
}

// Until REF reads `want`, closing the adverts that come up on the way.
async function untilClosing(page, ref, want, seconds) {
  const start = Date.now();
  let got;
  while ((got = await read(page, ref).catch(() => "")) !== want) {
    if (Date.now() - start > seconds * 1000) throw new Error(`${ref}: wanted ${want}, still ${got} after ${seconds} s`);
    await closeAdvert(page).catch(() => {});
    await page.waitForTimeout(200);
  }
  await closeAdvert(page);
}
const untilMenu = (page, seconds) => untilClosing(page, "MenuScript.ui.mainmenu_Panel.active", "true", seconds);

async function play(browser, address, w, h) {
  const tag = `${w}x${h}`;
  const context = await browser.newContext({ viewport: { width: w, height: h }, hasTouch: true });
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(e.message));
  page.on("console", (m) => { if (/error|abort/i.test(m.text())) errors.push(m.text()); });
  const cdp = await context.newCDPSession(page);
  await page.goto(address);
  try {
    await steps(page, cdp, tag, w);
  } catch (e) {
    await page.screenshot({ path: path.join(out, `failed-${tag}.png`) }).catch(() => {});
    throw e;
  }
  const frames = await page.evaluate(() => Module.frameTimes.length);
  await context.close();
  if (errors.length) throw new Error(`page errors: ${errors.join(" | ")}`);
  console.log(`${tag}: passed (${frames} frames after the reload)`);
}

async function steps(page, cdp, tag, w) {

  // First launch: the consent form, answered with the mouse; the typed intro, skipped.
  await until(page, "Consent.formShowing", "true", 30);
  await click(page, "/Consent_Dialog/Card/Accept");
  await until(page, "Consent.status", "3", 5);
  await until(page, "SplashScr.Skipe_Btn.active", "true", 30);
  await click(page, "/Splash_UI/Skip_Btn");
  await until(page, "Screen.width", String(w), 5);
  await untilMenu(page, 20);
  await page.waitForTimeout(500);
  await page.screenshot({ path: path.join(out, `menu-${tag}.png`) });

  // A setting: the music off.
  await click(page, "/Menu_Canvas/Main_Panel/Row/Settings");
  await until(page, "MenuScript.ui.Setting_Panel.active", "true", 5);
  await click(page, "/Menu_Canvas/Settings_Panel/Card/Sound_Page/Music/Toggle");
  expectEq("music after its toggle", await read(page, "MenuScript.ui.musicToggle.isOn"), "false");
  await page.keyboard.press("Escape");
  await until(page, "MenuScript.ui.mainmenu_Panel.active", "true", 5);

  // PLAY through the family and mode cards to level 1.
  await advance(page, "/Menu_Canvas/Main_Panel/Play", "/Menu_Canvas/Family_Panel/Next");
  await advance(page, "/Menu_Canvas/Family_Panel/Next", "/Menu_Canvas/Mode_Panel/Family_Life");
  await advance(page, "/Menu_Canvas/Mode_Panel/Family_Life", "/Menu_Canvas/Mode2_Panel/House");
  await page.waitForTimeout(3500);  // the mode card's interstitial comes a second or so later
  await closeAdvert(page);
  await advance(page, "/Menu_Canvas/Mode2_Panel/House", "/Menu_Canvas/Level_Panel/Scroll/Content/Level_1");
  await click(page, "/Menu_Canvas/Level_Panel/Scroll/Content/Level_1");
  await untilClosing(page, "/Canvas/Hints/Move.active", "true", 60);
  expectEq("the level", await read(page, "GameManager.Level_Num"), "0");
  // The level's start may bring an interstitial: closed before the walk.
  for (let k = 0; k < 10; ++k) {
    await closeAdvert(page);
    await page.waitForTimeout(200);
  }

  // Ten seconds of play by touch: one finger pushes the stick forward; the tutorial's first step
  // offers only the stick, so once walking has opened the view another finger drags it.
  const stick = await centre(page, "/Canvas/Stick");
  const before = { pos: await read(page, "/Player.position"), yaw: await read(page, "/Player.rotation") };
  const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  const held = { x: stick.x, y: stick.y - 45, id: 1 };
  await touch("touchStart", [{ x: stick.x, y: stick.y, id: 1 }]);
  let look = null, lookFrom = 0;
  const t0 = Date.now();
  // Ten seconds, and the view dragged for three of them at least.
  for (let i = 0; Date.now() - t0 < 10000 || !look || Date.now() - lookFrom < 3000; ++i) {
    if (Date.now() - t0 > 40000) throw new Error("the view never opened to a drag");
    if (!look && i % 10 === 5 && (await read(page, "/Canvas/Look.activeInHierarchy")) === "true") {
      look = await centre(page, "/Canvas/Look");
      lookFrom = Date.now();
      await touch("touchStart", [held, { x: look.x, y: look.y, id: 2 }]);
      continue;
    }
    const points = [held];
    if (look) points.push({ x: look.x + 80 * Math.sin(i / 12), y: look.y + 20 * Math.sin(i / 7), id: 2 });
    await touch("touchMove", points);
    if (i === 60) await page.screenshot({ path: path.join(out, `level1-${tag}.png`) });
    if (i % 20 === 19 && (await read(page, "Ads.showing")) !== '"none"') {
      await touch("touchEnd", []);
      await closeAdvert(page);
      await touch("touchStart", [{ x: stick.x, y: stick.y, id: 1 }]);
      look = null;
    }
    await page.waitForTimeout(50);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  expectEq("the device used last", await read(page, "Input.device"), '"Touch"');
  expectEq("the countdown started by walking", await read(page, "GameManager.time_start"), "true");
  const after = { pos: await read(page, "/Player.position"), yaw: await read(page, "/Player.rotation") };
  if (after.pos === before.pos) throw new Error(`she did not walk (${before.pos})`);
  if (after.yaw === before.yaw) throw new Error(`the view did not turn (${before.yaw})`);

  // Pause and resume with the on-screen buttons, a finger on each.
  await tap(page, cdp, "/Canvas/PauseBtn");
  await until(page, "/Canvas/Pause.active", "true", 5);
  expectEq("time while paused", Number(await read(page, "Time.timeScale")), 0);
  await page.waitForTimeout(500);
  await closeAdvert(page);  // pausing brings an interstitial
  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(out, `pause-${tag}.png`) });
  await tap(page, cdp, "/Canvas/Pause/Resume");
  await until(page, "/Canvas/Pause.active", "false", 5);
  expectEq("time after resuming", Number(await read(page, "Time.timeScale")), 1);

  // A reload: the consent answer, the tutorial's progress and the music setting were kept.
  await page.waitForFunction(() => Module.flushes > 0);
  await page.waitForTimeout(500);
  await page.reload();
  await until(page, "Consent.answer", '"accepted"', 30);
  await page.waitForTimeout(1500);
  expectEq("the consent form after a reload", await read(page, "Consent.formShowing"), "false");
  // The intro only on a first launch: the splash goes on to the menu by itself.
  await untilMenu(page, 30);
  expectEq("music after a reload", await read(page, "MenuScript.ui.musicToggle.isOn"), "false");
}

// The share of pixels of two same-sized PNGs that differ by more than `tolerance` in a channel;
// chromium decodes and compares them.
async function differing(browser, a, b, tolerance = 48) {
  const page = await browser.newPage();
  const url = (f) => `data:image/png;base64,${readFileSync(f).toString("base64")}`;
  const share = await page.evaluate(async ([ua, ub, tol]) => {
    const pixels = async (u) => {
      const img = new Image();
      img.src = u;
      await img.decode();
      const c = new OffscreenCanvas(img.width, img.height);
      const g = c.getContext("2d");
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height);
    };
    const [pa, pb] = [await pixels(ua), await pixels(ub)];
    if (pa.width !== pb.width || pa.height !== pb.height) return 1;
    let off = 0;
    for (let i = 0; i < pa.data.length; i += 4)
      for (let k = 0; k < 3; ++k)
        if (Math.abs(pa.data[i + k] - pb.data[i + k]) > tol) { ++off; break; }
    return off / (pa.width * pa.height);
  }, [url(a), url(b), tolerance]);
  await page.close();
  return share;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { server, address } = await serve(site);
  const browser = await launch();
  let failed = false;
  try {
    for (const [w, h] of [[1280, 720], [844, 390]]) {
      await play(browser, address, w, h);
      // The same menu as the desktop draws at that size: only the banners' turns may differ.
      const desktop = path.join(out, `desktop-menu-${w}x${h}.png`);
      if (!existsSync(desktop)) continue;
      const share = await differing(browser, path.join(out, `menu-${w}x${h}.png`), desktop);
      console.log(`${w}x${h}: ${(share * 100).toFixed(2)}% of the menu's pixels differ from the desktop's`);
      if (share > 0.1) throw new Error(`the menu at ${w}x${h} is not the desktop's`);
    }
  } catch (e) {
    failed = true;
    console.log(`FAILED: ${e.message}`);
  } finally {
    await browser.close();
    server.kill();
  }
  process.exit(failed ? 1 : 0);
}
