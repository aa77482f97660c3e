// The web page's budgets, measured in headless chromium: for each program, the
// time from navigation start to the first present of its frame and the bytes the
// page loaded for it, each beside its physical reference: the time the same
// browser takes only to fetch those bytes from the same server.
//
//   node bench/web_page_budgets.js [--site build/web/site] [--chromium PATH]
"use strict";

const path = require("path");
const { Browser, serve } = require("../tests/web/browser.js");

const kPrograms = ["pellorin", "vastrel", "quombit", "dorvane", "skelmir", "brunvik", "ostrelan", "wendlow"];
const kFirstPresent = `
  window.__firstPresent = null;
  const watch = setInterval(() => {
    if (typeof GdiSuiteDesktop === "undefined") return;
    clearInterval(watch);
    const present = GdiSuiteDesktop.prototype.present;
    GdiSuiteDesktop.prototype.present = function (...args) {
      if (window.__firstPresent === null) window.__firstPresent = performance.now();
      return present.apply(this, args);
    };
  }, 0);`;

async function main() {
  let site = path.resolve(__dirname, "..", "build", "web", "site");
  let chromium;
  for (let i = 2; i < process.argv.length; ++i) {
    if (process.argv[i] === "--site") site = path.resolve(process.argv[++i]);
    else if (process.argv[i] === "--chromium") chromium = process.argv[++i];
  }
  const server = await serve(site);
  const browser = await Browser.launch({ executable: chromium });
  try {
    console.log("program   first present   fetch only   bytes loaded");
    for (const program of kPrograms) {
      const page = await browser.newPage();
      await page.send("Page.addScriptToEvaluateOnNewDocument", { source: kFirstPresent });
      server.resetBytes();
      await page.goto(`${server.url}index.html?program=${program}`);
      const firstPresent = await page.waitFor("window.__firstPresent", 20000);
      await new Promise((r) => setTimeout(r, 300));  // the fetches that follow the first present
      const bytes = server.bytes();
      const urls = ["index.html", "page.js", "page.css", "web_desktop.js", `${program}.js`, `${program}.wasm`,
                    "fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"].concat(program === "quombit" ? ["backgrnd.bmp"] : []);
      const fetchOnly = await page.evaluate(`(async () => { const t0 = performance.now();
        await Promise.all(${JSON.stringify(urls)}.map((u) => fetch(u, { cache: "no-store" }).then((r) => r.arrayBuffer())));
        return performance.now() - t0; })()`);
      console.log(`${program.padEnd(9)} ${firstPresent.toFixed(0).padStart(10)} ms ${fetchOnly.toFixed(0).padStart(9)} ms` +
                  ` ${(bytes / 1e6).toFixed(2).padStart(10)} MB`);
      await browser.closePages();
    }
  } finally {
    await browser.close();
    await server.close();
  }
}

main().catch((error) => {
  console.error(error.stack || String(error));
  process.exit(1);
});
