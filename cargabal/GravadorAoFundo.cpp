/*
 * Runs one background thread, started by the first `iniciar`, that shares a mutex and a condition
 * variable with the owner. `iniciar` stores the block and sets `m_gravando`. The thread copies its
 * pointer, size and position, calls `m_gravar` unlocked, then stores the failure text and clears
 * the flag. `esperar` waits for that and moves the block back out.
 */
#include "cargabal/GravadorAoFundo.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace cargabal {

GravadorAoFundo::GravadorAoFundo(Gravar gravar) : m_gravar(std::move(gravar)) {}

GravadorAoFundo::~GravadorAoFundo() {
  // If no block was ever started, there is no thread to stop.
  if (!m_linha.joinable()) return;
  {
    std::lock_guard<std::mutex> trava(m_trava);
    m_encerrar = true;
  }
  m_sinal.notify_all();
  m_linha.join();
}

void GravadorAoFundo::iniciar(MemoriaGrande&& bloco, qsizetype tamanho, qint64 posicao) {
  {
    std::lock_guard<std::mutex> trava(m_trava);
    // `m_bloco` keeps its data until `esperar` moves it out, so a second `iniciar` without
    // `esperar` throws.
    if (m_gravando || m_bloco.dados()) throw std::logic_error("o bloco anterior ainda não foi devolvido");
    m_bloco = std::move(bloco);
    m_tamanho = tamanho;
    m_posicao = posicao;
    m_falha.clear();
    m_gravando = true;
  }
  if (!m_linha.joinable()) m_linha = std::thread([this] { trabalhar(); });
  m_sinal.notify_all();
}

MemoriaGrande GravadorAoFundo::esperar(QString& falha) {
  std::unique_lock<std::mutex> trava(m_trava);
  m_sinal.wait(trava, [this] { return !m_gravando; });
  falha = std::exchange(m_falha, QString());
  return std::move(m_bloco);
}

void GravadorAoFundo::trabalhar() {
  std::unique_lock<std::mutex> trava(m_trava);
  for (;;) {
    m_sinal.wait(trava, [this] { return m_gravando || m_encerrar; });
    // If `m_encerrar` arrives while a block is pending, `m_gravando` is still true, so that block
    // is written before the loop ends.
    if (!m_gravando) return;
    const char* dados = m_bloco.dados();
    const qsizetype tamanho = m_tamanho;
    const qint64 posicao = m_posicao;
    trava.unlock();
    QString falha;
    // Every exception becomes failure text, so none escapes the thread and `esperar` always
    // receives the outcome.
    try {
      falha = m_gravar(dados, tamanho, posicao);
    } catch (const std::exception& erro) {
      falha = QString::fromLocal8Bit(erro.what());
    } catch (...) {
      falha = QStringLiteral("erro desconhecido");
    }
    trava.lock();
    m_falha = std::move(falha);
    m_gravando = false;
    m_sinal.notify_all();
  }
}

}  // namespace cargabal
