"use strict";
// The processor's page: its state comes whole over the events socket, then
// change by change; every control asks the API and waits for the change
// to come back, so two phones and the window always agree.
(() => {
  const channelNames = ["In 1", "In 2", "Out 1", "Out 2", "Out 3", "Out 4"];
  const shownChannels = ["In 1", "In 2", "Out 1", "Out 2", "Out 3"];
  const $ = (id) => document.getElementById(id);
  const base = location.pathname.replace(/[^/]*$/, "");

  // A token given once in the address's fragment is kept by the browser
  // and dropped from the address, so it is not bookmarked or shared.
  // Read as it was typed: a base64 token's '+' stays a '+'.
  const given = /^#token=(.*)$/.exec(location.hash);
  if (given) {
    let token = given[1];
    try { token = decodeURIComponent(token); } catch (error) { /* taken as typed */ }
    document.cookie = "korvel_token=" + encodeURIComponent(token) +
      "; path=" + base + "; max-age=31536000; SameSite=Strict";
    history.replaceState(null, "", location.pathname + location.search);
  }

  let deviceId = null;
  let state = null;
  let socket = null;
  let retryMs = 1000;
  let pictureTimer = null;
  const rows = new Map();

  async function api(path, method = "GET", body = undefined) {
    const options = { method, credentials: "same-origin", headers: {} };
    if (body !== undefined) {
      options.headers["Content-Type"] = "application/json";
      options.body = JSON.stringify(body);
    }
    const response = await fetch(base + "api/v1/" + path, options);
    const type = response.headers.get("content-type") || "";
    const answer = type.startsWith("application/json") ? await response.json() : null;
    if (!response.ok) throw new Error(answer && answer.error ? answer.error : response.statusText);
    return answer;
  }

  function devicePath(rest) {
    return "devices/" + encodeURIComponent(deviceId) + "/" + rest;
  }

  function notice(text) {
    $("notice").textContent = text;
    $("notice").hidden = !text;
  }

  async function ask(path, method, body) {
    try {
      await api(devicePath(path), method, body);
    } catch (error) {
      notice(error.message);
    }
  }

  function makeRows() {
    const template = $("channel-row");
    for (const name of shownChannels) {
      const row = template.content.firstElementChild.cloneNode(true);
      const id = name.replace(" ", "").toLowerCase();
      row.querySelector(".name").textContent = name;
      const gain = row.querySelector(".gain");
      gain.id = "gain-" + id;
      gain.setAttribute("aria-label", name + " gain");
      const mute = row.querySelector(".mute");
      mute.id = "mute-" + id;
      mute.setAttribute("aria-label", name + " mute");
      let sending = null;
      gain.addEventListener("input", () => {
        row.querySelector(".gain-value").textContent = decibels(gain.value / 10 - 12);
        // At most one edit in flight while the slider moves; the last position wins.
        if (sending) return;
        sending = setTimeout(() => {
          sending = null;
          ask("settings", "PATCH", { [name]: { gainIndex: Number(gain.value) } });
        }, 80);
      });
      mute.addEventListener("click", () => {
        const muted = mute.getAttribute("aria-pressed") === "true";
        ask("channels/" + encodeURIComponent(name) + "/mute", "POST", { on: !muted });
      });
      rows.set(name, row);
      $("channels").appendChild(row);
    }
  }

  function decibels(value) {
    return value.toFixed(1) + " dB";
  }

  function showLink() {
    const linked = state !== null && state.linked;
    $("lamp").classList.toggle("linked", linked);
    $("lamp").setAttribute("aria-label", linked ? "linked" : "not linked");
    showBusy();
  }

  function showPresets() {
    const list = $("preset-list");
    const chosen = list.value;
    list.replaceChildren(...state.names.map((name, i) => {
      const option = document.createElement("option");
      option.value = String(i + 1);
      option.textContent = "Pre" + (i + 1) + ":" + name;
      return option;
    }));
    list.value = chosen || String(state.activePreset);
    const active = state.names[state.activePreset - 1];
    $("active-preset").textContent = "Pre" + state.activePreset + ":" + (active || "");
  }

  function showBusy() {
    const busy = state === null || state.busy;
    $("progress").hidden = !(state && state.busy);
    $("progress").value = state && state.progress !== null ? state.progress : 0;
    $("recall").disabled = busy || !state.linked;
    for (const row of rows.values()) {
      for (const control of row.querySelectorAll("input, button")) control.disabled = busy;
    }
  }

  function showChannel(name) {
    const row = rows.get(name);
    if (!row || state === null) return;
    const c = channelNames.indexOf(name);
    const gainDb = state.settings.gainDb[c];
    const gain = row.querySelector(".gain");
    if (document.activeElement !== gain) gain.value = String(Math.round((gainDb + 12) * 10));
    row.querySelector(".gain-value").textContent = decibels(gainDb);
    row.querySelector(".mute").setAttribute("aria-pressed", state.settings.mute[c] ? "true" : "false");
  }

  function refreshPicture() {
    clearTimeout(pictureTimer);
    pictureTimer = setTimeout(() => {
      const width = Math.min(2000, Math.max(100, Math.round($("response").clientWidth * devicePixelRatio)));
      $("response").src = base + "api/v1/" + devicePath("response.png") + "?width=" + width + "&t=" + Date.now();
    }, 100);
  }

  function setSetting(message) {
    const values = state.settings[message.field];
    if (!values) return;
    const c = channelNames.indexOf(message.channel);
    let element = c;
    if (values.length === 4) element = c - 2;
    if (values.length === 48) element = c * 8 + message.band - 1;
    values[element] = message.value;
    showChannel(message.channel);
    refreshPicture();
  }

  function handle(message) {
    switch (message.event) {
      case "state":
        state = message;
        showPresets();
        showLink();
        shownChannels.forEach(showChannel);
        refreshPicture();
        break;
      case "link": state.linked = message.linked; showLink(); break;
      case "names": state.names = message.names; showPresets(); break;
      case "activePreset": state.activePreset = message.activePreset; showPresets(); break;
      case "busy": state.busy = message.busy; state.progress = message.progress; showBusy(); break;
      case "setting": setSetting(message); break;
      case "exchange":
        notice(message.done ? "" : message.exchange + " of preset " + message.preset + ": " + message.failure);
        break;
    }
  }

  function listen() {
    const scheme = location.protocol === "https:" ? "wss://" : "ws://";
    socket = new WebSocket(scheme + location.host + base + "api/v1/" + devicePath("events"));
    socket.onopen = () => { retryMs = 1000; notice(""); };
    socket.onmessage = (event) => handle(JSON.parse(event.data));
    socket.onclose = () => {
      if (state) { state.linked = false; state.busy = true; showLink(); }
      notice("The server does not answer; trying again…");
      setTimeout(listen, retryMs);
      retryMs = Math.min(retryMs * 2, 30000);
    };
  }

  async function start() {
    makeRows();
    $("recall").addEventListener("click", () => ask("presets/" + $("preset-list").value + "/recall", "POST"));
    $("device").addEventListener("change", () => {
      deviceId = $("device").value;
      if (socket) { socket.onclose = null; socket.close(); }
      listen();
    });
    try {
      const devices = await api("devices");
      $("device").replaceChildren(...devices.map((device) => new Option(device.id, device.id)));
      $("device").hidden = devices.length < 2;
      deviceId = devices[0].id;
      listen();
    } catch (error) {
      notice(error.message + (document.cookie.includes("korvel_token") ? "" : " (open the address with #token=TOKEN)"));
    }
  }

  start();
})();
