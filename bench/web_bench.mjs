// Figures of the browser build in headless chromium (SwiftShader's WebGL 2), from the local
// server: the download (each file gzipped at level 9, as a static host serves it), the time
// from the start of the page's load to the first frame shown over fresh loads, and the frame
// times of level 1 in play (the work of each frame and the spacing of the browser's frames).
// Usage: node bench/web_bench.mjs [SITE_DIR]   (default build-web/site; tools/web/build makes it)
import { readFileSync } from "node:fs";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { launch, serve, until } from "../tools/web/browser_test.mjs";

const site = process.argv[2] || "build-web/site";
const sizes = {};
for (const f of ["index.html", "homeday.js", "homeday.wasm", "homeday.data"])
  sizes[f] = gzipSync(readFileSync(path.join(site, f)), { level: 9 }).length;
const total = Object.values(sizes).reduce((a, b) => a + b, 0);
const mb = (n) => (n / 1e6).toFixed(2);
console.log(`download, gzipped: ${mb(total)} MB (${Object.entries(sizes).map(([f, n]) => `${f} ${mb(n)}`).join(", ")})`);

const median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];
const pct = (a, p) => [...a].sort((x, y) => x - y)[Math.min(a.length - 1, Math.floor(a.length * p))];

const { server, address } = await serve(site);
const browser = await launch();
try {
  const firsts = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    const page = await context.newPage();
    await page.goto(address);
    await page.waitForFunction(() => Module.firstFrameAt > 0, null, { timeout: 30000 });
    firsts.push(await page.evaluate(() => Module.firstFrameAt));
    await context.close();
  }
  console.log(`first frame after the load starts: median ${(median(firsts) / 1000).toFixed(2)} s ` +
              `(${firsts.map((t) => (t / 1000).toFixed(2)).join(", ")})`);

  for (const [w, h] of [[1280, 720], [844, 390]]) {
    const context = await browser.newContext({ viewport: { width: w, height: h } });
    const page = await context.newPage();
    await page.goto(`${address}?scene=GamePlay`);
    await until(page, "/Canvas/Hints/Move.active", "true", 60);
    await page.evaluate(() => {
      Module.frameTimes.length = 0;
      Module.spacing = [];
      let last = performance.now();
      const tick = (t) => { Module.spacing.push(t - last); last = t; requestAnimationFrame(tick); };
      requestAnimationFrame(tick);
    });
    await page.waitForTimeout(10000);
    const { work, spacing } = await page.evaluate(() => ({ work: Module.frameTimes.slice(), spacing: Module.spacing.slice(1) }));
    console.log(`level 1 at ${w}x${h}: ${work.length} frames in 10 s (${(work.length / 10).toFixed(1)} a second); ` +
                `work median ${median(work).toFixed(1)} ms, 95th ${pct(work, 0.95).toFixed(1)} ms; ` +
                `spacing median ${median(spacing).toFixed(1)} ms, 95th ${pct(spacing, 0.95).toFixed(1)} ms`);
    await context.close();
  }
} finally {
  await browser.close();
  server.kill();
}
