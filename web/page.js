// The page: starts a program on demand (one at a time) on the desktop, keeps
// the shared registry file in the browser's local storage, runs a script given
// in the address, and shows the loupe.
"use strict";

(() => {
  const kRegistryPath = "/registry/registry.reg";
  const kRegistryKey = "gdisuite/registry.reg";
  const kFonts = ["DejaVuSans.ttf", "DejaVuSans-Bold.ttf"];
  const kPrograms = [...document.querySelectorAll("#programs li")].map((li) => li.dataset.program);
  const kLoupeCells = 17;  // pixels across; each drawn 8 x 8

  const desktopElement = document.getElementById("desktop");
  const statusElement = document.getElementById("status");
  const noticeElement = document.getElementById("notice");
  const notices = [];

  function notice(text) {
    if (notices.includes(text)) return;
    notices.push(text);
    noticeElement.textContent = notices.join(" ");
    noticeElement.hidden = false;
  }

  function status(text) {
    statusElement.textContent = text;
  }

  // --- what the browser allows ---------------------------------------------
  const hasWebAssembly = typeof WebAssembly === "object" && typeof WebAssembly.instantiate === "function";

  // localStorage, or null when the browser keeps no storage for this page.
  const storage = (() => {
    try {
      const store = window.localStorage;
      store.setItem("gdisuite/probe", "1");
      store.removeItem("gdisuite/probe");
      return store;
    } catch (error) {
      return null;
    }
  })();

  if (!hasWebAssembly) {
    notice("This browser cannot run WebAssembly, so the programs cannot start here. " +
           "Any current browser with WebAssembly turned on runs them.");
    for (const button of document.querySelectorAll("#programs button")) button.disabled = true;
    status("The programs need WebAssembly.");
  } else if (!storage) {
    notice("This browser keeps no storage for this page: the programs run, but their settings " +
           "(such as the recent-file list) are not remembered after the page closes.");
  }

  // --- the registry file, kept in local storage -------------------------------
  function loadRegistry(FS) {
    FS.mkdirTree("/registry");
    const text = storage ? storage.getItem(kRegistryKey) : null;
    if (text !== null) FS.writeFile(kRegistryPath, text);
  }

  // True while the page itself reads or writes the registry file.
  let pageAccess = false;

  function withPageAccess(work) {
    pageAccess = true;
    try {
      work();
    } finally {
      pageAccess = false;
    }
  }

  function saveRegistry(FS) {
    if (!storage) return;
    withPageAccess(() => {
      try {
        if (FS.analyzePath(kRegistryPath).exists) storage.setItem(kRegistryKey, FS.readFile(kRegistryPath, { encoding: "utf8" }));
        else storage.removeItem(kRegistryKey);
      } catch (error) {
        notice("The settings could not be stored in this browser (" + error.message + ").");
      }
    });
  }

  // The store writes a temporary file and renames it into place; every write
  // that lands on the registry file is copied to local storage at once. Each
  // time the store looks at the file it finds what local storage holds now, so
  // a program in another tab of the same page never loses what that one wrote.
  function watchRegistry(FS) {
    // The store looks at the file (stat, lstat) before it opens it.
    const refresh = () => withPageAccess(() => {
      // Only a change from elsewhere is written: the store's own file stays untouched.
      const text = storage.getItem(kRegistryKey);
      const here = FS.analyzePath(kRegistryPath).exists ? FS.readFile(kRegistryPath, { encoding: "utf8" }) : null;
      if (text !== null && text !== here) FS.writeFile(kRegistryPath, text);
    });
    for (const name of ["open", "stat", "lstat"]) {
      const original = FS[name];
      FS[name] = function (path, ...rest) {
        if (!pageAccess && storage && path === kRegistryPath) refresh();
        return original.call(FS, path, ...rest);
      };
    }
    const rename = FS.rename;
    FS.rename = function (from, to) {
      const result = rename.call(FS, from, to);
      if (FS.lookupPath(to, {}).path === kRegistryPath) saveRegistry(FS);
      return result;
    };
    const unlink = FS.unlink;
    FS.unlink = function (path) {
      const result = unlink.call(FS, path);
      if (path === kRegistryPath) saveRegistry(FS);
      return result;
    };
  }

  // --- files every program reads --------------------------------------------
  const fetched = new Map();
  function fetchFile(url) {
    if (!fetched.has(url)) {
      fetched.set(url, fetch(url).then((response) => {
        if (!response.ok) throw new Error(`${url}: ${response.status} ${response.statusText}`);
        return response.arrayBuffer();
      }).then((buffer) => new Uint8Array(buffer)));
    }
    return fetched.get(url);
  }

  function loadScript(url) {
    return new Promise((resolve, reject) => {
      const element = document.createElement("script");
      element.src = url;
      element.onload = resolve;
      element.onerror = () => reject(new Error(`${url} could not be loaded`));
      document.head.append(element);
    });
  }

  // --- running a program ------------------------------------------------------
  let running = null;  // { name, desktop, module, ended: Promise }

  function title(name) {
    return name[0].toUpperCase() + name.slice(1);
  }

  function markRunning(name) {
    for (const li of document.querySelectorAll("#programs li")) li.classList.toggle("running", li.dataset.program === name);
  }

  async function stop() {
    if (!running) return;
    const current = running;
    current.desktop.quit();
    await current.ended;
  }

  async function start(name, script) {
    if (!hasWebAssembly || !kPrograms.includes(name)) return;
    await stop();
    status(`Starting ${title(name)}...`);
    markRunning(name);
    const factoryName = `GdiSuite_${name}`;
    const files = kFonts.map((font) => fetchFile(`fonts/${font}`));
    if (name === "quombit") files.push(fetchFile("backgrnd.bmp"));
    if (!window[factoryName]) await loadScript(`${name}.js`);
    const contents = await Promise.all(files);

    const desktop = new GdiSuiteDesktop(desktopElement);
    const errors = [];
    let finish;
    const ended = new Promise((resolve) => { finish = resolve; });
    const session = { name, desktop, ended, module: null };
    running = session;
    desktop.onpaint = (id) => loupe.painted(desktop, id);
    const exited = (code) => {
      const said = errors.length ? ` ${errors.join(" ")}` : "";
      end(code === 0 ? `${title(name)} has ended. Start it again with its button.`
                     : `${title(name)} ended with status ${code}.${said}`);
    };
    desktop.onended = exited;

    const args = [];
    if (script) args.push("--script", "/script.txt", "--keep-running");
    const end = (message) => {
      if (session.over) return;
      session.over = true;
      desktop.close();
      if (running === session) running = null;
      markRunning(null);
      status(message);
      finish();
    };
    const options = {
      gdisuiteDesktop: desktop,
      thisProgram: name,
      arguments: args,
      print: (text) => console.log(`${name}: ${text}`),
      printErr: (text) => { errors.push(text); console.warn(`${name}: ${text}`); },
      preRun: [(module) => {
        const { FS, ENV } = module;
        FS.mkdirTree("/fonts");
        kFonts.forEach((font, i) => FS.writeFile(`/fonts/${font}`, contents[i]));
        if (name === "quombit") FS.writeFile("/backgrnd.bmp", contents[kFonts.length]);
        if (script) FS.writeFile("/script.txt", script);
        ENV.HOME = "/home/web_user";
        ENV.GDISUITE_REGISTRY = kRegistryPath;
        loadRegistry(FS);
        watchRegistry(FS);
      }],
      onExit: exited,
      onAbort: (what) => end(`${title(name)} stopped: ${what}`),
    };
    session.module = await window[factoryName](options);
    if (running === session) status(`${title(name)} is running.`);
  }

  for (const li of document.querySelectorAll("#programs li")) {
    li.querySelector("button").addEventListener("click", () => start(li.dataset.program, ""));
  }

  // --- the loupe --------------------------------------------------------------
  const loupe = (() => {
    const view = document.getElementById("loupe-view");
    const position = document.getElementById("loupe-position");
    const rgb = document.getElementById("loupe-rgb");
    const context = view.getContext("2d");
    const scale = view.width / kLoupeCells;
    let target = null;  // { canvas, x, y }

    function hex(value) {
      return value.toString(16).toUpperCase().padStart(2, "0");
    }

    function draw() {
      context.imageSmoothingEnabled = false;
      context.fillStyle = "#fff";
      context.fillRect(0, 0, view.width, view.height);
      if (!target || !target.canvas.isConnected) {
        position.textContent = "Point at a program's window.";
        rgb.textContent = "";
        return;
      }
      const { canvas, x, y } = target;
      const half = (kLoupeCells - 1) / 2;
      context.drawImage(canvas, x - half, y - half, kLoupeCells, kLoupeCells, 0, 0, view.width, view.height);
      context.strokeStyle = "#f0f";
      context.lineWidth = 1;
      context.strokeRect(half * scale - 0.5, half * scale - 0.5, scale + 1, scale + 1);
      const [r, g, b] = canvas.getContext("2d", { willReadFrequently: true }).getImageData(x, y, 1, 1).data;
      position.textContent = `pixel ${x}, ${y}`;
      rgb.textContent = `RGB ${r}, ${g}, ${b} (#${hex(r)}${hex(g)}${hex(b)})`;
    }

    desktopElement.addEventListener("pointermove", (e) => {
      const canvas = e.target.closest ? e.target.closest("canvas.gs-surface") : null;
      if (!canvas) return;
      const rect = canvas.getBoundingClientRect();
      const x = Math.floor((e.clientX - rect.left) * canvas.width / rect.width);
      const y = Math.floor((e.clientY - rect.top) * canvas.height / rect.height);
      if (x < 0 || y < 0 || x >= canvas.width || y >= canvas.height) return;
      target = { canvas, x, y };
      draw();
    });

    return {
      painted(desktop, id) {
        const win = desktop.windows.get(id);
        if (target && win && win.canvas === target.canvas) draw();
      },
      reading: () => rgb.textContent,
    };
  })();

  // --- a link names the program and the steps to run ---------------------------
  const params = new URLSearchParams(location.search);
  const wanted = params.get("program");
  if (wanted) {
    if (kPrograms.includes(wanted.toLowerCase())) start(wanted.toLowerCase(), params.get("script") || "");
    else notice(`There is no program "${wanted}"; the programs are ${kPrograms.join(", ")}.`);
  }

  // For the page's tests and for anyone scripting the page.
  window.gdisuitePage = {
    start,
    stop,
    running: () => running,
    loupe: () => loupe.reading(),
  };
})();
