// A headless chromium driven through its DevTools protocol over the remote
// debugging pipe (file descriptors 3 and 4, messages ended by NUL), and a
// static file server on 127.0.0.1 for the page. Nothing beyond node itself.
"use strict";

const { spawn } = require("child_process");
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");

const kTypes = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
                 ".bmp": "image/bmp", ".ttf": "font/ttf" };

// Serves `root` on 127.0.0.1 on a free port; resolves to { url, close, bytes() }.
function serve(root) {
  let served = 0;
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
    const file = path.join(root, path.normalize(name === "/" ? "/index.html" : name));
    if (!file.startsWith(root) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    const body = fs.readFileSync(file);
    served += body.length;
    response.writeHead(200, { "Content-Type": kTypes[path.extname(file)] || "application/octet-stream",
                              "Cache-Control": "no-store" });
    response.end(body);
  });
  return new Promise((resolve) => {
    server.listen(0, "127.0.0.1", () => resolve({
      url: `http://127.0.0.1:${server.address().port}/`,
      close: () => new Promise((done) => server.close(done)),
      bytes: () => served,
      resetBytes: () => { served = 0; },
    }));
  });
}

class Browser {
  static async launch({ executable, extraArgs = [] } = {}) {
    executable = executable || "/usr/bin/chromium";
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), "gdisuite-chromium-"));
    const args = ["--headless=new", "--remote-debugging-pipe", "--no-first-run", "--no-default-browser-check",
                  "--disable-extensions", "--disable-background-networking", "--disable-sync", "--mute-audio",
                  "--disable-gpu", "--force-device-scale-factor=1", "--window-size=1400,1200",
                  `--user-data-dir=${profile}`, ...extraArgs];
    if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
    const child = spawn(executable, args, { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] });
    const browser = new Browser(child, profile);
    child.stderr.on("data", () => {});
    await browser.send("Target.setDiscoverTargets", { discover: false });
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.pending = new Map();
    this.handlers = [];
    this.buffer = "";
    this.exited = new Promise((resolve) => child.on("exit", resolve));
    child.stdio[4].on("data", (chunk) => {
      this.buffer += chunk.toString("utf8");
      let end;
      while ((end = this.buffer.indexOf("\0")) >= 0) {
        const message = JSON.parse(this.buffer.slice(0, end));
        this.buffer = this.buffer.slice(end + 1);
        this.dispatch(message);
      }
    });
  }

  dispatch(message) {
    if (message.id !== undefined) {
      const waiter = this.pending.get(message.id);
      this.pending.delete(message.id);
      if (!waiter) return;
      if (message.error) waiter.reject(new Error(`${waiter.method}: ${message.error.message}`));
      else waiter.resolve(message.result);
      return;
    }
    for (const handler of this.handlers) handler(message);
  }

  send(method, params = {}, sessionId = undefined) {
    const id = this.nextId++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.pending.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  on(handler) {
    this.handlers.push(handler);
  }

  // A new tab: resolves to a Page.
  async newPage() {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    const page = new Page(this, sessionId, targetId);
    this.pages = (this.pages || []).concat(page);
    await page.send("Page.enable");
    await page.send("Runtime.enable");
    return page;
  }

  async closePages() {
    for (const page of this.pages || []) await this.send("Target.closeTarget", { targetId: page.targetId });
    this.pages = [];
  }

  async close() {
    try {
      await Promise.race([this.send("Browser.close"), new Promise((r) => setTimeout(r, 3000))]);
    } catch (error) {
      // already gone
    }
    const timer = setTimeout(() => this.child.kill("SIGKILL"), 5000);
    await this.exited;
    clearTimeout(timer);
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

class Page {
  constructor(browser, sessionId, targetId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.targetId = targetId;
    this.console = [];
    browser.on((message) => {
      if (message.sessionId !== sessionId) return;
      if (message.method === "Runtime.consoleAPICalled")
        this.console.push(message.params.args.map((a) => a.value).join(" "));
      if (message.method === "Runtime.exceptionThrown")
        this.console.push("exception: " + JSON.stringify(message.params.exceptionDetails.exception?.description));
      if (message.method === "Page.loadEventFired" && this.loaded) this.loaded();
    });
  }

  send(method, params = {}) {
    return this.browser.send(method, params, this.sessionId);
  }

  async goto(url) {
    const loaded = new Promise((resolve) => { this.loaded = resolve; });
    await this.send("Page.navigate", { url });
    await loaded;
  }

  async reload() {
    const loaded = new Promise((resolve) => { this.loaded = resolve; });
    await this.send("Page.reload", {});
    await loaded;
  }

  // The value of an expression (awaited when it is a promise).
  async evaluate(expression) {
    const result = await this.send("Runtime.evaluate", { expression, awaitPromise: true, returnByValue: true });
    if (result.exceptionDetails)
      throw new Error(`${expression.slice(0, 80)}: ${result.exceptionDetails.exception?.description ||
                      result.exceptionDetails.text}`);
    return result.result.value;
  }

  // Polls `expression` until it is truthy; fails after timeoutMs.
  async waitFor(expression, timeoutMs = 20000) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${expression}\n${this.console.join("\n")}`);
      await new Promise((r) => setTimeout(r, 25));
    }
  }

  // `held`: the button stays down during a move (a drag).
  async mouse(type, x, y, button = "none", held = false) {
    const buttons = held || (type === "mousePressed" && button === "left") ? 1 : 0;
    await this.send("Input.dispatchMouseEvent", { type, x, y, button, buttons,
                                                  clickCount: type === "mouseMoved" ? 0 : 1 });
  }

  async key(type, key, code, windowsVirtualKeyCode) {
    await this.send("Input.dispatchKeyEvent", { type, key, code, windowsVirtualKeyCode });
  }
}

module.exports = { Browser, serve };
