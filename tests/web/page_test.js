// The web page in a real browser (Debian's chromium, headless): each program
// started in the page and driven by the same steps as a native headless run
// must show the same frame, pixel for pixel; the About box opens and closes
// with Enter; the loupe reads a pixel's value; the recent-file list survives a
// reload; a browser without WebAssembly or without storage gets a plain message.
//
//   node page_test.js --site DIR --native BUILD_DIR [--chromium PATH] [--case NAME]...
"use strict";

const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const { Browser, serve } = require("./browser.js");

const kViewOrigin = { x: 2, y: 21 };  // a frame with a menu bar: menu 19, client edge 2

// The steps each program runs: clicks, a menu, a dialog with typed values.
const kPrograms = {
  pellorin: "click left 300 150\nclick right 250 100\n",
  vastrel: 'menu Origins "Set Viewport Origin..."\ntype 120\nkey Tab\ntype 80\nkey Enter\nclick left 200 200\n',
  quombit: "click left 5 5\ndblclick left 250 150\nclick left 400 60\n",
  dorvane: "click right 455 150\nclick left 455 150\n",
  skelmir: 'menu Graph "Graph Line..."\ntype 100\nkey Tab\ntype 200\nkey Tab\ntype 900\nkey Tab\ntype 50\nkey Enter\n',
  brunvik: "click left 650 420\nclick left 650 420\nclick right 650 420\n",
  ostrelan: "click left 600 400\nclick left 600 400\nkey F6\n",
  wendlow: "menu Mode MM_ANISOTROPIC\nresize 600 400\n",
};

function parseArgs(argv) {
  const args = { cases: [] };
  for (let i = 2; i < argv.length; ++i) {
    if (argv[i] === "--site") args.site = path.resolve(argv[++i]);
    else if (argv[i] === "--native") args.native = path.resolve(argv[++i]);
    else if (argv[i] === "--case") args.cases.push(argv[++i]);
    else if (argv[i] === "--chromium") args.chromium = argv[++i];
    else throw new Error(`unknown argument ${argv[i]}`);
  }
  if (!args.site || !args.native) throw new Error("usage: page_test.js --site DIR --native BUILD_DIR [--case NAME]...");
  return args;
}

// --- native references ----------------------------------------------------------
function readBmp(file) {
  const data = fs.readFileSync(file);
  const width = data.readInt32LE(18);
  const height = data.readInt32LE(22);
  const offset = data.readUInt32LE(10);
  const stride = (width * 3 + 3) & ~3;
  const rgb = Buffer.alloc(width * height * 3);
  for (let y = 0; y < height; ++y) {
    const row = offset + (height - 1 - y) * stride;
    for (let x = 0; x < width; ++x) {
      rgb[(y * width + x) * 3] = data[row + x * 3 + 2];
      rgb[(y * width + x) * 3 + 1] = data[row + x * 3 + 1];
      rgb[(y * width + x) * 3 + 2] = data[row + x * 3];
    }
  }
  return { width, height, rgb };
}

// The main frame's surface after `script` in a native headless run.
function nativeFrame(args, program, script) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), `gdisuite-web-${program}-`));
  try {
    const executable = path.join(args.native, program, program);
    const picture = path.join(args.native, "quombit", "backgrnd.bmp");
    if (program === "quombit") fs.copyFileSync(picture, path.join(folder, "backgrnd.bmp"));
    fs.writeFileSync(path.join(folder, "steps.txt"), `${script}screenshot frame.bmp frame\n`);
    execFileSync(executable, ["--headless", "--script", "steps.txt"], {
      cwd: folder, timeout: 30000, stdio: ["ignore", "ignore", "pipe"],
      env: { ...process.env, GDISUITE_REGISTRY: path.join(folder, "registry.reg"), HOME: folder },
    });
    return readBmp(path.join(folder, "frame.bmp"));
  } finally {
    fs.rmSync(folder, { recursive: true, force: true });
  }
}

// --- the page -------------------------------------------------------------------
const kMainCanvas = `(() => {
  const run = gdisuitePage.running();
  if (!run) return null;
  const main = [...run.desktop.windows.values()].find((w) => !w.frame.classList.contains("gs-popup"));
  return main ? main.canvas : null;
})()`;

async function canvasPixels(page) {
  const result = await page.evaluate(`(() => {
    const canvas = ${kMainCanvas};
    const data = canvas.getContext("2d").getImageData(0, 0, canvas.width, canvas.height).data;
    let text = "";
    for (let i = 0; i < data.length; i += 32768) text += String.fromCharCode.apply(null, data.subarray(i, i + 32768));
    return { width: canvas.width, height: canvas.height, rgba: btoa(text) };
  })()`);
  return { width: result.width, height: result.height, rgba: Buffer.from(result.rgba, "base64") };
}

function compare(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height)
    return `canvas ${actual.width} x ${actual.height}, native frame ${expected.width} x ${expected.height}`;
  let differing = 0;
  let first = null;
  for (let i = 0; i < expected.width * expected.height; ++i) {
    const a = [actual.rgba[i * 4], actual.rgba[i * 4 + 1], actual.rgba[i * 4 + 2], actual.rgba[i * 4 + 3]];
    const e = [expected.rgb[i * 3], expected.rgb[i * 3 + 1], expected.rgb[i * 3 + 2], 255];
    if (a.some((v, k) => v !== e[k])) {
      ++differing;
      if (!first) first = `(${i % expected.width}, ${Math.floor(i / expected.width)}) is ${a.slice(0, 3)}, natively ${e.slice(0, 3)}`;
    }
  }
  return differing ? `${differing} pixels differ; the first at ${first}` : null;
}

function programUrl(server, program, script) {
  return `${server.url}index.html?program=${program}&script=${encodeURIComponent(script)}`;
}

// Starts `program` with `script` and waits until the script has run to its end.
async function runInPage(page, server, program, script) {
  await page.goto(programUrl(server, program, `${script}dump /done.txt\n`));
  await page.waitFor(`(() => { const run = gdisuitePage.running();
    return run && run.module && run.module.FS.analyzePath("/done.txt").exists; })()`);
}

function expectEqual(actual, expected, what) {
  if (actual !== expected) throw new Error(`${what}: ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
}

async function windowCount(page) {
  return page.evaluate("gdisuitePage.running() ? gdisuitePage.running().desktop.windowsBottomToTop().length : 0");
}

// Page coordinates of a surface pixel of the main frame.
async function pagePoint(page, x, y) {
  const rect = await page.evaluate(`(() => { const r = ${kMainCanvas}.getBoundingClientRect(); return [r.left, r.top]; })()`);
  return { x: rect[0] + x + 0.5, y: rect[1] + y + 0.5 };
}

// Real input is taken when the program next waits: the frame must come within 10 s.
async function expectFrameSoon(page, expected, what) {
  const deadline = Date.now() + 10000;
  let problem;
  while ((problem = compare(await canvasPixels(page), expected)) && Date.now() < deadline)
    await new Promise((r) => setTimeout(r, 50));
  if (problem) throw new Error(`${what}: ${problem}`);
}

async function pressKey(page, key, code, vk) {
  await page.key("keyDown", key, code, vk);
  await page.key("keyUp", key, code, vk);
}

// --- the cases ----------------------------------------------------------------------
const cases = {};

for (const [program, script] of Object.entries(kPrograms)) {
  cases[program] = async ({ args, server, browser }) => {
    const expected = nativeFrame(args, program, script);
    const page = await browser.newPage();
    await runInPage(page, server, program, script);
    const problem = compare(await canvasPixels(page), expected);
    if (problem) throw new Error(problem);
  };
}

// The About box opens from the menu, closes with a real Enter key, and a real
// click then reaches the view as the script's click does natively.
cases.about = async ({ args, server, browser }) => {
  const page = await browser.newPage();
  await runInPage(page, server, "pellorin", 'menu Help "About Pellorin..."\n');
  expectEqual(await windowCount(page), 2, "windows with the About box open");
  await pressKey(page, "Enter", "Enter", 13);
  await page.waitFor("gdisuitePage.running().desktop.windowsBottomToTop().length === 1");
  const click = await pagePoint(page, kViewOrigin.x + 300, kViewOrigin.y + 150);
  await page.mouse("mouseMoved", click.x, click.y);
  await page.mouse("mousePressed", click.x, click.y, "left");
  await page.mouse("mouseReleased", click.x, click.y, "left");
  const expected = nativeFrame(args, "pellorin", 'menu Help "About Pellorin..."\nkey Enter\nclick left 300 150\n');
  await expectFrameSoon(page, expected, "after Enter and a click");
};

// Values typed with real keys into a dialog give the frame that typed ones give natively.
cases.keys = async ({ args, server, browser }) => {
  const page = await browser.newPage();
  await runInPage(page, server, "vastrel", 'menu Origins "Set Viewport Origin..."\n');
  expectEqual(await windowCount(page), 2, "windows with the dialog open");
  const keys = [["1", "Digit1", 49], ["2", "Digit2", 50], ["0", "Digit0", 48], ["Tab", "Tab", 9],
                ["8", "Digit8", 56], ["0", "Digit0", 48], ["Enter", "Enter", 13]];
  for (const [key, code, vk] of keys) await pressKey(page, key, code, vk);
  await page.waitFor("gdisuitePage.running().desktop.windowsBottomToTop().length === 1");
  const expected = nativeFrame(args, "vastrel", 'menu Origins "Set Viewport Origin..."\ntype 120\nkey Tab\ntype 80\nkey Enter\n');
  await expectFrameSoon(page, expected, "after the typed values");
};

// The loupe reads the pixel under the pointer: the menu bar is COLOR_MENU (192, 192, 192).
cases.loupe = async ({ server, browser }) => {
  const page = await browser.newPage();
  await runInPage(page, server, "pellorin", "");
  const point = await pagePoint(page, 400, 10);
  await page.mouse("mouseMoved", point.x, point.y);
  await page.waitFor("gdisuitePage.loupe() !== ''");
  expectEqual(await page.evaluate("gdisuitePage.loupe()"), "RGB 192, 192, 192 (#C0C0C0)", "the loupe's reading");
  expectEqual(await page.evaluate("document.getElementById('loupe-position').textContent"), "pixel 400, 10",
              "the loupe's position");
  // A program that has waited for input ends when the page asks, and starts again.
  await page.evaluate("gdisuitePage.stop()");
  await page.waitFor("/Pellorin has ended/.test(document.getElementById('status').textContent)");
  expectEqual(await windowCount(page), 0, "windows after the end");
  await page.evaluate("document.querySelector('[data-program=pellorin] button').click()");
  await page.waitFor("gdisuitePage.running() && gdisuitePage.running().desktop.windowsBottomToTop().length === 1");
};

// A file saved in Ostrelan is on its recent-file list after File Exit and a
// reload of the page, and the program starts again after it has ended.
cases.recent = async ({ server, browser }) => {
  const page = await browser.newPage();
  await page.goto(programUrl(server, "ostrelan", 'menu File "Save As..."\ntype figure.ost\nkey Enter\nmenu File Exit\n'));
  await page.waitFor("/Ostrelan has ended/.test(document.getElementById('status').textContent)");
  expectEqual(await windowCount(page), 0, "windows after File Exit");
  await page.reload();
  await runInPage(page, server, "ostrelan", "");
  const dump = await page.evaluate(`gdisuitePage.running().module.FS.readFile("/done.txt", { encoding: "utf8" })`);
  if (!/item id=57616 text="&1 figure\.ost"/.test(dump)) throw new Error(`no recent file after the reload:\n${dump}`);
};

// Two tabs of the page share the registry: what a program in one wrote while
// the other ran is still there after the other ends.
cases.twotabs = async ({ server, browser }) => {
  const first = await browser.newPage();
  await runInPage(first, server, "ostrelan", 'menu File "Save As..."\ntype first.ost\nkey Enter\n');
  const second = await browser.newPage();
  await second.goto(programUrl(server, "quombit", 'menu File "Save As..."\ntype second.bmp\nkey Enter\nmenu File Exit\n'));
  await second.waitFor("/Quombit has ended/.test(document.getElementById('status').textContent)");
  await first.evaluate("gdisuitePage.stop()");
  await first.waitFor("/Ostrelan has ended/.test(document.getElementById('status').textContent)");
  const registry = await first.evaluate("localStorage.getItem('gdisuite/registry.reg')");
  for (const file of ["/first.ost", "/second.bmp"])
    if (!registry.includes(`"File1"="${file}"`)) throw new Error(`${file} is not in the registry:\n${registry}`);
};

// Without storage the page says so, and a program runs and saves without a registry.
cases.nostorage = async ({ args, server, browser }) => {
  const page = await browser.newPage();
  await page.send("Page.addScriptToEvaluateOnNewDocument", { source: `Object.defineProperty(window, "localStorage", {
    get() { throw new DOMException("storage is disabled", "SecurityError"); } });` });
  const script = 'menu File "Save As..."\ntype figure.ost\nkey Enter\nclick left 600 400\n';
  await runInPage(page, server, "ostrelan", script);
  const notice = await page.evaluate("document.getElementById('notice').hidden ? '' : document.getElementById('notice').textContent");
  if (!/keeps no storage/.test(notice)) throw new Error(`no message about the storage: "${notice}"`);
  const problem = compare(await canvasPixels(page), nativeFrame(args, "ostrelan", script));
  if (problem) throw new Error(problem);
};

// Dragging the grip of a sizeable frame resizes its surface by as much; moving
// the caption moves the window, and the program draws the new size.
cases.resize = async ({ browser, server }) => {
  const page = await browser.newPage();
  await runInPage(page, server, "wendlow", "");
  const before = await page.evaluate(`(() => { const c = ${kMainCanvas}; return [c.width, c.height]; })()`);
  const grip = await page.evaluate(`(() => { const r = document.querySelector(".gs-grip").getBoundingClientRect();
    return [r.left + r.width / 2, r.top + r.height / 2]; })()`);
  await page.mouse("mouseMoved", grip[0], grip[1]);
  await page.mouse("mousePressed", grip[0], grip[1], "left");
  await page.mouse("mouseMoved", grip[0] - 100, grip[1] - 50, "left", true);
  await page.mouse("mouseReleased", grip[0] - 100, grip[1] - 50, "left");
  await page.waitFor(`(() => { const c = ${kMainCanvas}; return c.width === ${before[0] - 100} && c.height === ${before[1] - 50}; })()`);
  const origin = await pagePoint(page, 0, 0);
  await page.mouse("mouseMoved", origin.x + 100, origin.y - 10);
  await page.mouse("mousePressed", origin.x + 100, origin.y - 10, "left");
  await page.mouse("mouseMoved", origin.x + 130, origin.y + 10, "left", true);
  await page.mouse("mouseReleased", origin.x + 130, origin.y + 10, "left");
  // The program takes the move: the frame stays where it was dropped.
  await new Promise((r) => setTimeout(r, 200));
  const moved = await pagePoint(page, 0, 0);
  expectEqual([moved.x - origin.x, moved.y - origin.y].join(","), "30,20", "the frame's move");
  expectEqual(await windowCount(page), 1, "windows after the move");
};

// A name that is no program, and a script line that is no command: plain words.
cases.badinput = async ({ browser, server }) => {
  const page = await browser.newPage();
  await page.goto(`${server.url}index.html?program=nosuch`);
  const notice = await page.evaluate("document.getElementById('notice').textContent");
  if (!/There is no program "nosuch"/.test(notice)) throw new Error(`no message about the name: "${notice}"`);
  await page.goto(programUrl(server, "pellorin", "frobnicate 3\n"));
  await page.waitFor("/Pellorin ended with status 2/.test(document.getElementById('status').textContent)");
  const status = await page.evaluate("document.getElementById('status').textContent");
  if (!/script line 1/.test(status)) throw new Error(`the script's error is not shown: "${status}"`);
};

// Without WebAssembly the page says so and offers no program to start.
cases.nowasm = async ({ args, server }) => {
  // As a browser with WebAssembly turned off shows the page.
  const browser = await Browser.launch({ executable: args.chromium, extraArgs: ["--js-flags=--no-expose-wasm"] });
  try {
    const page = await browser.newPage();
    await page.send("Page.addScriptToEvaluateOnNewDocument", { source: "delete window.WebAssembly;" });
    await page.goto(`${server.url}index.html?program=pellorin`);
    const notice = await page.evaluate("document.getElementById('notice').textContent");
    if (!/cannot run WebAssembly/.test(notice)) throw new Error(`no message about WebAssembly: "${notice}"`);
    expectEqual(await page.evaluate("document.querySelector('#programs button').disabled"), true, "a start button");
    expectEqual(await windowCount(page), 0, "windows");
  } finally {
    await browser.close();
  }
};

async function main() {
  const args = parseArgs(process.argv);
  const names = args.cases.length ? args.cases : Object.keys(cases);
  const server = await serve(args.site);
  const browser = await Browser.launch({ executable: args.chromium });
  let failed = 0;
  try {
    for (const name of names) {
      if (!cases[name]) throw new Error(`unknown case ${name}`);
      const started = Date.now();
      try {
        await cases[name]({ args, server, browser });
        console.log(`ok ${name} (${Date.now() - started} ms)`);
      } catch (error) {
        ++failed;
        console.log(`FAILED ${name}: ${error.message}`);
      } finally {
        await browser.closePages();
      }
    }
  } finally {
    await browser.close();
    await server.close();
  }
  process.exit(failed ? 1 : 0);
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
